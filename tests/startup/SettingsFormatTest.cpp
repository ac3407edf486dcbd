/*
 * Tests the settings format as pure conversions between bytes and Settings: eight lines of text,
 * then a level that must be a number. Reading is all or nothing, so a bad ninth line discards the
 * eight before it. Colours are kept as unchecked text and judged only when storedColor is asked
 * for one, where a damaged text costs just that colour.
 */
#include "startup/SettingsFormat.h"

#include "startup/CodePage.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// The sixth line is empty and the first name has spaces around it; both must come through
// unchanged.
const std::string eightLines = "1-1-1\r\n2-2-2\r\n3-3-3\r\n4-4-4\r\n5-5-5\r\n\r\n Ana \r\nBea\r\n";

Settings eightValuesAnd(std::int16_t level) {
    return {
        "1-1-1", "2-2-2", "3-3-3", "4-4-4", "5-5-5", "", u" Ana ", u"Bea", NivelDificultad{level}};
}

TEST(SettingsFormat, DefaultsAreNinetyThreeBytes) {
    const std::string bytes = formatSettings({});
    EXPECT_EQ(bytes, "250-250-250\r\n250-250-250\r\n10-10-10\r\n10-10-10\r\n237-28-36\r\n"
                     "237-28-36\r\nJugador 1\r\nJugador 2\r\n3\r\n");
    // Two lines of 13 bytes, two of 10, four of 11 and one of 3, line ends included.
    EXPECT_EQ(bytes.size(), 93U);
}

TEST(SettingsFormat, TakesNineLinesUnchecked) {
    // Spaces and tabs around the number, leading zeros and further lines are accepted, as are both
    // ends of the 16-bit range.
    const std::vector<std::pair<std::string, std::int16_t>> ninthLines{
        {"0\r\n", 0},       {"4", 4},           {"2\r", 2},
        {" \t-1 \r\n", -1}, {"007\r\n\r\n", 7}, {"32767\r\nmore\r\n", 32767},
        {"-32768", -32768}};
    for (const auto& [line, level] : ninthLines) {
        EXPECT_EQ(parseSettings(eightLines + line), eightValuesAnd(level)) << line;
    }
    // A lone carriage return ends a line too.
    EXPECT_EQ(parseSettings("1-1-1\r2-2-2\r3-3-3\r4-4-4\r5-5-5\r\r Ana \rBea\r1"),
              eightValuesAnd(1));
}

TEST(SettingsFormat, AnyFailureGivesAllNineDefaults) {
    // The list holds almost-numbers, and values just past the 16-bit range. A line feed alone
    // neither ends the line nor counts as blank space around the number.
    for (const char* line : {"", "\r\n", " \r\n", "x", "1x", "+1", "1.0", "1e0", "0x1", "- 1",
                             "1 1", "1\n", "32768", "-32769", "99999999999999999999"}) {
        EXPECT_EQ(parseSettings(eightLines + line), Settings()) << line;
    }
    EXPECT_EQ(parseSettings(""), Settings());
    // Without carriage returns the whole text is a single line.
    EXPECT_EQ(parseSettings("1-1-1\n2-2-2\n3-3-3\n4-4-4\n5-5-5\n6-6-6\nAna\nBea\n1\n"), Settings());
}

TEST(SettingsFormat, OnlyTheNineLinesCountTowardsTheSizeLimit) {
    const std::string padding(settingsSizeLimit, ' ');
    // The ninth line ends before the padding, which is then never counted. In the next check the
    // padding belongs to that line and takes it past the limit.
    EXPECT_EQ(parseSettings(eightLines + "1\r\n" + padding), eightValuesAnd(1));
    EXPECT_EQ(parseSettings(eightLines + "1" + padding), Settings());
}

TEST(SettingsFormat, EveryByteButCarriageReturnSurvivesAReadAndASave) {
    std::string line;
    for (int byte = 0; byte < 256; ++byte) {
        line += static_cast<char>(byte);
    }
    // A carriage return would end the line, so it is the one byte that a value cannot hold. The
    // line feed stays in.
    std::erase(line, '\r');
    std::string file;
    for (int count = 0; count < 8; ++count) {
        file += line + "\r\n";
    }
    file += "-5\r\n";
    // Bytes with no character of their own in the code page must also come back unchanged.
    EXPECT_EQ(formatSettings(parseSettings(file)), file);
}

TEST(CodePage, KnowsWhichCharactersANameCanHold) {
    EXPECT_EQ(decodeCodePage("I\xF1igo \x80\x8E\x99\x9F"), u"Iñigo €Ž™Ÿ");
    for (const char16_t character : std::u16string_view(u" ~ñÿ€œ")) {
        EXPECT_TRUE(isStorableCharacter(character)) << int{character};
    }
    // The emoji is two UTF-16 units, and each half must be refused by itself.
    for (const char16_t character : std::u16string_view(u"\r\n\t\x7F\x81\x85ł\u2028😀")) {
        EXPECT_FALSE(isStorableCharacter(character)) << int{character};
    }
}

TEST(ColorText, SplitsAtEveryDash) {
    using Parts = std::vector<std::string_view>;
    EXPECT_EQ(splitColorText(""), Parts());
    EXPECT_EQ(splitColorText("237"), Parts({"237"}));
    // Two dashes in a row and a final dash each give an empty part, and spaces are kept.
    EXPECT_EQ(splitColorText("1--3 -4-"), Parts({"1", "", "3 ", "4", ""}));
}

TEST(ColorText, ADamagedOneReadsAsItsOwnElementsDefault) {
    Settings settings;
    for (const char* text :
         {"", "1-2", "1--3", "-1-2-3", "1-2-256", "1-2-3x", "1- 2-3", "1.5-2-3"}) {
        // One text goes to two different elements, so the fallback must depend on the element: red
        // for the line, grey for the game.
        settings.colorLineaMate = settings.colorJuegoSolo = text;
        EXPECT_EQ(storedColor(settings, Match::mate, ColorElement::elemLinea), Rgb({237, 28, 36}))
            << text;
        EXPECT_EQ(storedColor(settings, Match::solo, ColorElement::elemJuego), grey(10)) << text;
    }
    // Leading zeros are fine, and parts after the third are ignored.
    settings.colorLineaMate = "007-0-255-ignored";
    EXPECT_EQ(storedColor(settings, Match::mate, ColorElement::elemLinea), Rgb({7, 0, 255}));
}

} // namespace
