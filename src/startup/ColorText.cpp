/*
 * Splits, parses and formats colour texts; parsing builds on the splitting, and formatting writes
 * what parsing accepts.
 */
#include "startup/ColorText.h"

#include "startup/Decimal.h"

#include <algorithm>
#include <cstdint>

std::vector<std::string_view> splitColorText(std::string_view text) {
    std::vector<std::string_view> parts;
    // After the last part, start is size + 1 and ends the loop, so "1-" still yields a second,
    // empty part.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find('-', start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<Rgb> parseColorText(std::string_view text) {
    const auto parts = splitColorText(text);
    if (parts.size() < 3) {
        return std::nullopt;
    }
    // The empty first part of "-5-1-2" fails here, as does 256; parts after the third are ignored.
    const auto red = parseDecimal<std::uint8_t>(parts[0]);
    const auto green = parseDecimal<std::uint8_t>(parts[1]);
    const auto blue = parseDecimal<std::uint8_t>(parts[2]);
    if (!red || !green || !blue) {
        return std::nullopt;
    }
    return Rgb{*red, *green, *blue};
}

ColorText toColorText(Rgb color) {
    return std::to_string(color.red) + '-' + std::to_string(color.green) + '-' +
           std::to_string(color.blue);
}
