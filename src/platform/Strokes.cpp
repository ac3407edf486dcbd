/*
 * Strokes lines in device pixels, after rounding their ends and thickness to whole ones.
 */
#include "platform/Strokes.h"

#include "platform/Look.h"

#include <QPainter>

#include <cmath>

void strokeLine(QPainter& painter, QLine line, int thickness, Rgb color) {
    const QTransform toDevice = painter.deviceTransform();
    // Rounded up, so a thickness of 1 at a ratio of 1.5 takes 2 device pixels.
    const double penWidth = std::ceil(thickness * painter.device()->devicePixelRatio());
    const auto penCentre = [&](QPoint point) {
        // The top left corner of the pen's square is what gets rounded. With that pen, x = 3 maps
        // to 4.5, rounds to 5 and is centred on 6, covering device pixels 5 and 6.
        const QPoint corner = point - QPoint(thickness / 2, thickness / 2);
        return toDevice.map(QPointF(corner)).toPoint() + QPointF(penWidth, penWidth) / 2;
    };

    painter.save();
    // Cancels the scaling to the device until restore(), for a painter with no world transform of
    // its own.
    painter.setWorldTransform(toDevice.inverted());
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::PenCapStyle cap = thickness > 2 ? Qt::RoundCap : Qt::SquareCap;
    painter.setPen(QPen(toQColor(color), penWidth, Qt::SolidLine, cap));
    painter.drawLine(penCentre(line.p1()), penCentre(line.p2()));
    painter.restore();
}

void strokeOutline(QPainter& painter, QRect area, Rgb color) {
    strokeLine(painter, {area.topLeft(), area.topRight()}, 1, color);
    strokeLine(painter, {area.topLeft(), area.bottomLeft()}, 1, color);
    strokeLine(painter, {area.topRight(), area.bottomRight()}, 1, color);
    strokeLine(painter, {area.bottomLeft(), area.bottomRight()}, 1, color);
}
