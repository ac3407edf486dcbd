#pragma once

#include "platform/Rgb.h"

#include <QColor>
#include <QFont>
#include <QPalette>

/// The colours of a control that was given none.
inline constexpr Rgb buttonFace = grey(240);
inline constexpr Rgb buttonText = black;

enum class Typeface { arial, arialRounded, calibri, centuryGothic, comicSans };

/// The typeface, or its free stand-in. A point is always 4/3 of a logical pixel, so a text fits
/// its box whatever the desktop's font settings.
QFont makeFont(Typeface typeface, double points);

QColor toQColor(Rgb color);

void setPaletteColor(QWidget& widget, QPalette::ColorRole role, Rgb color);

/// Gives the program its own light look and the toolkit's texts in Spanish, whatever the
/// desktop's theme and language. Call it once, before the first window is made.
void applyLook();
