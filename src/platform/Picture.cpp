/*
 * Renders SVG drawings through Qt, afresh at each repaint of a widget or once per size for an
 * icon.
 */
#include "platform/Picture.h"

#include <QPainter>

Picture::Picture(QWidget* form, Place place, const QString& svgPath)
    : QWidget(form), drawing_(svgPath) {
    setGeometry(toPixels(place));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawing_.render(&painter, rect());
}

QIcon loadIcon(const QString& svgPath) {
    QSvgRenderer drawing(svgPath);
    QIcon icon;
    for (const int side : {16, 32, 64, 128}) {
        QPixmap pixmap(side, side);
        // A new pixmap starts with undefined pixels, which would show wherever the drawing leaves
        // gaps.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        drawing.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
