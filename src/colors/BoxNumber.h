#pragma once

#include <optional>
#include <string_view>

inline constexpr int maxComponent = 255;

/// The component that a box's text gives: the whole number nearest to the number it begins with,
/// a half going to the even one. Nothing if that number itself is not from 0 to 255.
///
/// The number is decimal, with an optional sign, a fraction after "." and an exponent after "E" or
/// "e". Blanks are ignored wherever they stand, and a text that begins with no number reads as 0.
std::optional<int> boxComponent(std::string_view text);
