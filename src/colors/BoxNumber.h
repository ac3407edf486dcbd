#pragma once

#include <optional>
#include <string_view>

inline constexpr int maxComponent = 255;

/// The decimal number that the text begins with, or 0 if there is none. Blanks are ignored
/// wherever they stand; it may have a sign, a fraction after "." and an exponent after "E" or "e".
double boxNumber(std::string_view text);

/// The whole number nearest to the box's number, a half going to the even one. Nothing if the
/// number itself is not from 0 to 255.
std::optional<int> boxComponent(std::string_view text);
