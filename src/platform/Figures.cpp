#include "platform/Figures.h"

#include "platform/Look.h"

#include <QPainter>

#include <cmath>

Figure::Figure(QWidget* form) : QWidget(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Figure::setColor(Rgb color) {
    color_ = color;
    update();
}

void Figure::stroke(QPainter& painter, QPoint from, QPoint to, int thickness) const {
    // Drawn on whole device pixels, or at 150 % equal lines would come out unequal or blurred.
    const QTransform toDevice = painter.deviceTransform();
    const double penWidth = std::ceil(thickness * devicePixelRatio());
    const auto penCentre = [&](QPoint point) {
        const QPoint corner = point - QPoint(thickness / 2, thickness / 2);
        return toDevice.map(QPointF(corner)).toPoint() + QPointF(penWidth, penWidth) / 2;
    };

    painter.save();
    painter.setWorldTransform(toDevice.inverted());
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::PenCapStyle cap = thickness > 2 ? Qt::RoundCap : Qt::SquareCap;
    painter.setPen(QPen(toQColor(color_), penWidth, Qt::SolidLine, cap));
    painter.drawLine(penCentre(from), penCentre(to));
    painter.restore();
}

Line::Line(QWidget* form, Point from, Point to, int thickness)
    : Figure(form), thickness_(thickness) {
    setEnds(from, to);
}

void Line::setEnds(Point from, Point to) {
    ends_ = {toPixels(from), toPixels(to)};
    setGeometry(QRect::span(ends_.p1(), ends_.p2()) + (QMargins() + thickness_));
    update();
}

void Line::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    stroke(painter, mapFromParent(ends_.p1()), mapFromParent(ends_.p2()), thickness_);
}

Shape::Shape(QWidget* form, Place place, Style style) : Figure(form), style_(style) {
    setPlace(place);
}

void Shape::setPlace(Place place) {
    place_ = place;
    // One pixel to spare for an outline that a fractional scale factor makes thicker.
    setGeometry(toPixels(place).adjusted(0, 0, 1, 1));
}

void Shape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area(QPoint(), toPixels(place_).size());
    if (style_ == Style::filled) {
        painter.fillRect(area, toQColor(color()));
        return;
    }
    stroke(painter, area.topLeft(), area.topRight(), 1);
    stroke(painter, area.topLeft(), area.bottomLeft(), 1);
    stroke(painter, area.topRight(), area.bottomRight(), 1);
    stroke(painter, area.bottomLeft(), area.bottomRight(), 1);
}
