#pragma once

#include "platform/Rgb.h"

#include <QLine>
#include <QRect>

class QPainter;

// These take logical pixels and draw on whole device pixels. Otherwise, at a scale factor such as
// 150 %, equal lines would come out unequal or blurred.

void strokeLine(QPainter& painter, QLine line, int thickness, Rgb color);

/// One pixel thick, on the outermost pixels of `area`.
void strokeOutline(QPainter& painter, QRect area, Rgb color);
