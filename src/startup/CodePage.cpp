/*
 * Converts between the bytes of a code page and UTF-16 text, one byte to one char16_t. One table
 * serves both ways: decoding indexes it and encoding searches it through byteOf, so the two stay
 * inverse for all 256 bytes.
 */
#include "startup/CodePage.h"

#include <optional>

namespace {

/// The characters of the bytes 0x80 to 0x9F. Every other byte has its own value in Unicode.
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr char16_t firstSpecial = 0x80;
static_assert(specials.size() == 32);

bool inSpecialRange(char16_t value) {
    return value >= firstSpecial && value < firstSpecial + specials.size();
}

std::optional<char> byteOf(char16_t character) {
    if (character <= 0xFF && !inSpecialRange(character)) {
        return static_cast<char>(character);
    }
    // U+2018 sits at index 17 and gives 0x91, while U+0091 itself is not in the table and gives
    // nothing.
    const std::size_t index = specials.find(character);
    if (index == std::u16string_view::npos) {
        return std::nullopt;
    }
    return static_cast<char>(firstSpecial + index);
}

} // namespace

std::u16string decodeCodePage(std::string_view bytes) {
    std::u16string text;
    for (const char byte : bytes) {
        // Where char is signed, 0x80 would otherwise widen to 0xFF80 and miss the table.
        const char16_t value = static_cast<unsigned char>(byte);
        text += inSpecialRange(value) ? specials[value - firstSpecial] : value;
    }
    return text;
}

std::string encodeCodePage(std::u16string_view text) {
    std::string bytes;
    for (const char16_t character : text) {
        bytes += byteOf(character).value_or('?');
    }
    return bytes;
}

bool isStorableCharacter(char16_t character) {
    const bool control = character < u' ' || character == 0x7F || inSpecialRange(character);
    return !control && byteOf(character).has_value();
}
