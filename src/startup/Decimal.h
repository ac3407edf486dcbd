#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// The value of a text that is all decimal digits, after a "-" if `Number` is signed, and that
/// lies in the range of `Number`.
template <class Number>
std::optional<Number> parseDecimal(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}
