/*
 * Lets googletest show a colour as text in its failures.
 */
#pragma once

#include "startup/ColorText.h"

#include <ostream>

inline void PrintTo(Rgb color, std::ostream* out) {
    *out << toColorText(color);
}
