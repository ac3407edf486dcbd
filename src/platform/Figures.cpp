/*
 * Sizes each widget from twips with room for its stroke, then paints in the widget's own
 * coordinates.
 */
#include "platform/Figures.h"

#include "platform/Look.h"
#include "platform/Strokes.h"

#include <QPainter>

Figure::Figure(QWidget* form) : QWidget(form) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Figure::setColor(Rgb color) {
    color_ = color;
    update();
}

Line::Line(QWidget* form, Point from, Point to, int thickness)
    : Figure(form), thickness_(thickness) {
    setEnds(from, to);
}

void Line::setEnds(Point from, Point to) {
    ends_ = {toPixels(from), toPixels(to)};
    // A level line spans a single row of pixels, so the margin keeps its thickness from being
    // clipped. From (10,20) to (50,20) at thickness 2, the widget covers (8,18) to (52,22), and
    // paintEvent() draws from (2,2) to (42,2).
    setGeometry(QRect::span(ends_.p1(), ends_.p2()) + (QMargins() + thickness_));
    update();
}

void Line::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    strokeLine(painter, ends_.translated(-pos()), thickness_, color());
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
    // Taken from place_, as the widget itself is a pixel wider and taller.
    const QRect area(QPoint(), toPixels(place_).size());
    if (style_ == Style::filled) {
        painter.fillRect(area, toQColor(color()));
    } else {
        strokeOutline(painter, area, color());
    }
}
