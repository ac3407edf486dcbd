/*
 * Turns the bytes of the settings file into Settings and back. Reading cuts the bytes into nine
 * lines, checks their count and the level, and only then fills the fields; both directions walk
 * colorFields, so its order is the file's order. Colour texts pass through unchecked, as
 * storedColorText replaces a damaged one when it is used.
 */
#include "startup/SettingsFormat.h"

#include "startup/CodePage.h"
#include "startup/Decimal.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t lineCount = 9;
constexpr std::string_view lineEnd = "\r\n";

/// Up to nine lines. CR LF or a lone CR ends one; a lone LF is an ordinary character.
std::vector<std::string_view> firstLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size() && lines.size() < lineCount) {
        const std::size_t end = std::min(bytes.find('\r', start), bytes.size());
        // A line that reaches past the limit is dropped, which leaves fewer than nine and so gives
        // the defaults.
        if (end > settingsSizeLimit) {
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + (bytes.substr(end).starts_with(lineEnd) ? lineEnd.size() : 1);
    }
    return lines;
}

std::string_view withoutOuterBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For a text of blanks only, npos + 1 is 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

} // namespace

Settings parseSettings(std::string_view bytes) {
    const auto List1 = firstLines(bytes); // The line buffer.
    if (List1.size() < lineCount) {
        return {};
    }
    const auto level = parseDecimal<std::int16_t>(withoutOuterBlanks(List1.back()));
    if (!level) {
        return {};
    }

    Settings settings;
    auto line = List1.begin();
    for (const ColorField field : colorFields) {
        settings.*field = *line++;
    }
    settings.playerName1 = decodeCodePage(*line++);
    settings.playerName2 = decodeCodePage(*line);
    // Any 16-bit number is kept, so a 7 survives a read and a save.
    settings.nivel = NivelDificultad{*level};
    return settings;
}

std::string formatSettings(const Settings& settings) {
    std::string bytes;
    const auto addLine = [&bytes](std::string_view line) { bytes.append(line).append(lineEnd); };
    for (const ColorField field : colorFields) {
        addLine(settings.*field);
    }
    addLine(encodeCodePage(settings.playerName1));
    addLine(encodeCodePage(settings.playerName2));
    addLine(std::to_string(static_cast<int>(settings.nivel)));
    return bytes;
}
