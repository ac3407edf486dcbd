/*
 * Checks the rules of the board with no window involved. Whole games are either walked
 * exhaustively or built from a string of cell numbers in playing order, and the resulting board is
 * asked for its result, its marked lines or its next opener.
 */
#include "board/TTTBoard.h"

#include "support/Boards.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

TEST(TTTBoard, EveryGameThatXOpensAddsUpToThePublishedTotals) {
    std::map<std::string, int> games;
    std::set<std::string> positions;
    std::set<std::string> finalPositions;
    // Different games pass through the same positions, so positions go into sets, while each
    // finished game is counted.
    walkGames(TTTBoard(), [&](const TTTBoard& board) {
        positions.insert(picture(board));
        if (board.gameOver()) {
            finalPositions.insert(picture(board));
            ++games[std::string(board.resultText()) + ' ' + std::to_string(board.score(Mark::X)) +
                    ':' + std::to_string(board.score(Mark::O))];
        }
    });
    // 255,168 in all.
    const std::map<std::string, int> published{
        {"¡VICTORIA! 1:0", 131'184}, {"¡VICTORIA! 0:1", 77'904}, {"EMPATE 0:0", 46'080}};
    EXPECT_EQ(games, published);
    EXPECT_EQ(positions.size(), 5'478U);
    EXPECT_EQ(finalPositions.size(), 958U);
}

TEST(TTTBoard, OfTwoLinesMadeAtOnceOnlyTheDiagonalsAreBothMarked) {
    // The last line comes first in a LineSet's text.
    EXPECT_EQ(boardAfter("123476985").winningLines(), LineSet("11000000"));
    // X ends on 1, which completes 1-2-3 and 1-4-7 together; only the row is marked.
    EXPECT_EQ(boardAfter("253648791").winningLines(), LineSet("00000001")); // row and column
    // X ends on 3, which completes 3-6-9 and 3-5-7; only the column is marked.
    EXPECT_EQ(boardAfter("519264783").winningLines(), LineSet("00100000")); // column and diagonal
}

TEST(TTTBoard, TheOpenerAlternatesWithFinishedGamesOnly) {
    // Takes the board by value, since starting a new game changes it.
    const auto nextOpener = [](TTTBoard board) {
        board.NuevoJuego();
        return board.turn();
    };
    EXPECT_EQ(nextOpener(boardAfter("14253")), Mark::O);
    EXPECT_EQ(nextOpener(boardAfter("123546879")), Mark::O); // drawn
    // Nobody has won and cells are free, so X opens again.
    EXPECT_EQ(nextOpener(boardAfter("142")), Mark::X);
    EXPECT_EQ(nextOpener(boardAfter("14253", Mark::O)), Mark::O);
    EXPECT_EQ(nextOpener(boardAfter("1", Mark::O)), Mark::X);
}

} // namespace
