/*
 * Runs a table of texts through boxComponent and compares each result with the expected one, where
 * an empty optional means that the text is refused.
 */
#include "colors/BoxNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BoxNumber, ReadsTheNumberThatTheTextBeginsWith) {
    constexpr std::optional<int> rejected;
    // Blanks are skipped, even between digits, and reading stops where the number cannot go on, so
    // "1D2" gives 1. Halves round to the even neighbour: 1.5 gives 2, 254.5 gives 254. The range
    // is tested before rounding, so 255.4 and -0.4 are refused.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"", 0},
        {"abc", 0},
        {"nan", 0},
        {"inf", 0},
        {"-", 0},
        {".", 0},
        {"E2", 0},
        {"0x10", 0},
        {"&H10", 0},
        {"--5", 0},
        {"-0", 0},
        {"007", 7},
        {"+12abc", 12},
        {" 1 2\t\n3", 123},
        {"1,9", 1},
        {"255", 255},
        {"254.5", 254},
        {"1.5", 2},
        {"0.5", 0},
        {"254.6", 255},
        {".6", 1},
        {"7.", 7},
        {"1.6.9", 2},
        {"1E2", 100},
        {"2.5e+1", 25},
        {"1500e-1", 150},
        {"3E", 3},
        {"3E+", 3},
        {"1D2", 1},
        {"1E-999", 0},
        {"256", rejected},
        {"255.4", rejected},
        {"-1", rejected},
        {"-0.4", rejected},
        {"1E999", rejected},
        {"-1E999", rejected},
        {std::string(1000, '9'), rejected},
    };
    for (const auto& [text, component] : cases) {
        EXPECT_EQ(boxComponent(text), component) << text;
    }
}

} // namespace
