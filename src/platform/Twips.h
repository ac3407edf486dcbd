#pragma once

#include <QPoint>
#include <QRect>

/// The unit in which the windows are designed: a fifteenth of a logical pixel.
using Twips = int;

struct Point {
    Twips x = 0;
    Twips y = 0;
};

struct Place {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
};

constexpr int toPixels(Twips length) {
    return qRound(length / 15.0);
}

constexpr QPoint toPixels(Point point) {
    return {toPixels(point.x), toPixels(point.y)};
}

/// Rounds the edges rather than the size, so an edge that stays put in twips does so on screen.
constexpr QRect toPixels(Place place) {
    const Point end{place.left + place.width, place.top + place.height};
    return {toPixels(Point{place.left, place.top}), toPixels(end) - QPoint(1, 1)};
}
