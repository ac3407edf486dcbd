#include "colors/BoxNumber.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace {

// Each of these takes a position in the text and gives the position behind what it skips.

std::size_t skipOneOf(std::string_view characters, std::string_view text, std::size_t position) {
    const bool found =
        position < text.size() && characters.find(text[position]) != std::string_view::npos;
    return found ? position + 1 : position;
}

std::size_t skipDigits(std::string_view text, std::size_t position) {
    return std::min(text.find_first_not_of("0123456789", position), text.size());
}

/// The length of the number that `text` begins with.
std::size_t numberLength(std::string_view text) {
    std::size_t end = skipDigits(text, skipOneOf("+-", text, 0));
    // A point or an exponent letter belongs to the number only if digits follow it.
    const auto extendOverDigitsAt = [&](std::size_t position) {
        if (skipDigits(text, position) > position) {
            end = skipDigits(text, position);
        }
    };
    if (skipOneOf(".", text, end) > end) {
        extendOverDigitsAt(end + 1);
    }
    if (skipOneOf("Ee", text, end) > end) {
        extendOverDigitsAt(skipOneOf("+-", text, end + 1));
    }
    return end;
}

double boxNumber(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    compact.resize(numberLength(compact));

    // A stream gives 0 for no number and the largest double for one too large, as is wanted here.
    std::istringstream stream(compact);
    stream.imbue(std::locale::classic());
    double number = 0;
    stream >> number;
    return number;
}

} // namespace

std::optional<int> boxComponent(std::string_view text) {
    const double number = boxNumber(text);
    if (number < 0 || number > maxComponent) {
        return std::nullopt;
    }
    return static_cast<int>(std::nearbyint(number));
}
