#pragma once

#include "platform/Rgb.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A colour as text: red, green and blue in decimal, joined by "-", as in "237-28-36".
/// One that comes from the settings file may hold anything.
using ColorText = std::string;

/// The parts between the "-"s, as views into `text`. The empty text has none.
std::vector<std::string_view> splitColorText(std::string_view text);

/// The colour of a text whose first three parts are whole numbers from 0 to 255.
std::optional<Rgb> parseColorText(std::string_view text);

ColorText toColorText(Rgb color);
