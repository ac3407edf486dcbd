/*
 * Tests chooseCell, which picks a cell for O from a board, a level and a draw between 0 and 1.
 * Most checks go through choices, which tries one draw from each ninth of the range: nine equal
 * digits mean that a rule decided, and asDrawn means that the draw alone did. One test compares
 * the choices in all reachable positions with wins and blocks found independently, and another
 * pins the priority between rules with a table of positions.
 */
#include "solo/Opponent.h"

#include "support/Boards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using enum NivelDificultad;

/// The cells chosen for the nine draws, from the lowest value to the highest.
std::string choices(const TTTBoard& board, NivelDificultad nivel) {
    std::string cells;
    for (int draw = 0; draw < 9; ++draw) {
        // Uses the middle of each ninth, such as 0.5/9 and 8.5/9, to stay clear of rounding at the
        // borders.
        cells += std::to_string(chooseCell(board, nivel, (static_cast<float>(draw) + 0.5F) / 9));
    }
    return cells;
}

// The draws map to cells in order, except that the lowest ninth stands for cell 9 rather than cell
// 0.
const std::string asDrawn = "912345678";

/// Found by playing each cell on the board itself, so it owes nothing to the opponent's table.
std::string winningCells(TTTBoard board, Mark side) {
    giveTurnTo(side, board);
    std::string cells;
    for (const Cell cell : allCells) {
        TTTBoard next = board;
        // A cell that iTTT refuses is passed over. The board must not be won already, or any
        // accepted move would count as a winning one.
        if (next.iTTT(cell) && next.winningLines().any()) {
            cells += std::to_string(cell);
        }
    }
    return cells;
}

void expectSoundChoices(const TTTBoard& board, NivelDificultad nivel) {
    const std::string chosen = choices(board, nivel);
    const std::string wins = winningCells(board, Mark::O);
    const std::string blocks = winningCells(board, Mark::X);
    const auto where = testing::Message() << picture(board) << " level " << static_cast<int>(nivel);

    for (std::size_t draw = 0; draw < chosen.size(); ++draw) {
        // A taken cell is accepted only where it equals the plain draw; a cell picked by a rule
        // must be free.
        EXPECT_TRUE(chosen[draw] == asDrawn[draw] ||
                    !board.cellTaken(static_cast<Cell>(chosen[draw] - '0')))
            << where;
    }
    // From here the expectations follow the priority of the rules: the lowest level just draws,
    // nivFacil knows only how to win, and the others win first and block second.
    if (nivel == nivPrincipiante || (nivel == nivFacil && wins.empty())) {
        EXPECT_EQ(chosen, asDrawn) << where;
    } else if (!wins.empty()) {
        // All nine choices must be winning cells, but with several wins any of them will do.
        EXPECT_EQ(chosen.find_first_not_of(wins), std::string::npos) << where;
    } else if (!blocks.empty() && (nivel != nivExperto || board.moveCount() != 3)) {
        // With three marks on the board nivExperto may answer two opposite corners instead of
        // blocking, so that case is left to the table below.
        EXPECT_EQ(chosen.find_first_not_of(blocks), std::string::npos) << where;
    }
}

TEST(Opponent, WinsBlocksAndPicksNoTakenCellInEveryPosition) {
    // Keyed by picture, so a position reached by several orders of moves is tested once.
    std::map<std::string, TTTBoard> positions;
    for (const Mark opener : {Mark::X, Mark::O}) {
        walkGames(boardAfter("", opener), [&](const TTTBoard& board) {
            if (!board.gameOver() && board.turn() == Mark::O) {
                positions.emplace(picture(board), board);
            }
        });
    }
    // Guards against a walk that silently misses positions. By symmetry the two openers together
    // give the unfinished positions of a single game tree: 5,478 reachable less 958 finished.
    ASSERT_EQ(positions.size(), 4'520U);

    for (const auto& [cells, board] : positions) {
        for (const auto nivel :
             {nivPrincipiante, nivFacil, nivIntermedio, nivDificil, nivExperto}) {
            expectSoundChoices(board, nivel);
        }
        // A level outside the known ones plays like nivIntermedio.
        ASSERT_EQ(choices(board, NivelDificultad{7}), choices(board, nivIntermedio)) << cells;
        // Stops at the first bad position instead of reporting thousands.
        ASSERT_FALSE(HasFailure());
    }
}

/// The position with these marks, whether or not a game could reach it.
TTTBoard position(std::string_view crosses, std::string_view noughts) {
    TTTBoard board;
    for (const auto& [side, cells] : {std::pair(Mark::X, crosses), {Mark::O, noughts}}) {
        for (const char cell : cells) {
            // Placing a mark passes the turn, so it is given back each time; this lets one side
            // have several marks in a row.
            giveTurnTo(side, board);
            board.iTTT(static_cast<Cell>(cell - '0'));
        }
    }
    return board;
}

TEST(Opponent, TheLastMatchingRuleDecides) {
    struct Case {
        const char* crosses;
        const char* noughts;
        NivelDificultad nivel;
        std::string chosen;
    };
    const auto always = [](char cell) { return std::string(9, cell); };
    // Cells are numbered by rows from 1 to 9. With noughts on 1, 2, 8 and 9, cell 3 completes a
    // row, 7 another, and 5 both a column and a diagonal; the later rule wins, so 5 is chosen.
    // With a cross on 5 only the rows remain, and the later one gives 7. In the expert's opening,
    // odd draws stand while 2, 4, 6 and 8 become the corners 3, 1, 9 and 7.
    const std::vector<Case> cases{
        // A win comes before a block.
        {"12", "78", nivIntermedio, always('9')},
        // Of several lines: rows, columns, diagonals, then those with the middle cell free.
        {"", "1289", nivFacil, always('5')},
        {"5", "1289", nivFacil, always('7')},
        {"", "124", nivFacil, always('7')},
        {"5", "1469", nivFacil, always('3')},
        {"", "458", nivFacil, always('2')},
        {"345", "", nivIntermedio, always('7')},
        {"579", "8", nivIntermedio, always('3')},
        {"579", "", nivIntermedio, always('8')},
        {"139", "5", nivIntermedio, always('6')},
        {"139", "", nivIntermedio, always('5')},
        // The answer to the human's opening.
        {"1", "", nivIntermedio, asDrawn},
        {"1", "", nivDificil, always('5')},
        {"3", "", nivDificil, always('5')},
        {"7", "", nivExperto, always('5')},
        {"9", "", nivExperto, always('5')},
        {"2", "", nivExperto, asDrawn},
        {"5", "", nivExperto, asDrawn},
        {"1", "2", nivExperto, asDrawn},
        // The computer's own opening.
        {"", "", nivDificil, asDrawn},
        {"", "", nivExperto, "913315977"},
        // Two opposite corners.
        {"19", "5", nivDificil, asDrawn},
        {"19", "5", nivExperto, always('2')},
        {"37", "5", nivExperto, always('2')},
        {"17", "5", nivExperto, always('4')},
        {"19", "2", nivExperto, always('4')}, // Even in place of the block.
    };
    for (const auto& [crosses, noughts, nivel, chosen] : cases) {
        EXPECT_EQ(choices(position(crosses, noughts), nivel), chosen)
            << "X " << crosses << ", O " << noughts << ", level " << static_cast<int>(nivel);
    }
}

TEST(Opponent, TheExtremeDrawsStayOnTheBoard) {
    EXPECT_EQ(chooseCell({}, nivPrincipiante, 0), 9U);
    // The largest float below 1 must still give the last cell in drawn order, not run past it.
    EXPECT_EQ(chooseCell({}, nivPrincipiante, std::nextafter(1.0F, 0.0F)), 8U);
}

} // namespace
