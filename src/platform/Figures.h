/*
 * Provides lines and rectangles as child widgets of a form. The base class holds the colour and
 * asks for a repaint when it changes, while the derived classes set their own geometry and draw
 * with that colour.
 */
#pragma once

#include "platform/Rgb.h"
#include "platform/Twips.h"

#include <QWidget>

/// A drawing in one colour that takes no clicks.
class Figure : public QWidget {
    Q_OBJECT

public:
    [[nodiscard]] Rgb color() const { return color_; }
    void setColor(Rgb color);

protected:
    explicit Figure(QWidget* form);

private:
    Rgb color_ = black;
};

class Line : public Figure {
    Q_OBJECT

public:
    /// `thickness` is in logical pixels.
    Line(QWidget* form, Point from, Point to, int thickness = 1);

    void setEnds(Point from, Point to);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // In the form's pixels, not the widget's own.
    QLine ends_;
    int thickness_;
};

/// A rectangle.
class Shape : public Figure {
    Q_OBJECT

public:
    enum class Style { outline, filled };

    Shape(QWidget* form, Place place, Style style = Style::outline);

    [[nodiscard]] Place place() const { return place_; }
    void setPlace(Place place);
    void setTop(Twips top) { setPlace({place_.left, top, place_.width, place_.height}); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Kept in twips as given, because the widget's geometry is rounded to pixels and slightly
    // larger.
    Place place_;
    Style style_;
};
