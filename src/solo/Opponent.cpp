#include "solo/Opponent.h"

#include <array>
#include <optional>

namespace {

/// Two cells that must hold the mark, and the third of their line, which must be free.
struct LineRule {
    Cell first;
    Cell second;
    Cell target;
};

// clang-format off
constexpr std::array<LineRule, 24> lineRules{{
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9},            // rows, right cell free
    {2, 3, 1}, {5, 6, 4}, {8, 9, 7},            // rows, left cell free
    {1, 4, 7}, {2, 5, 8}, {3, 6, 9},            // columns, bottom cell free
    {4, 7, 1}, {5, 8, 2}, {6, 9, 3},            // columns, top cell free
    {5, 9, 1}, {1, 5, 9}, {5, 7, 3}, {3, 5, 7}, // diagonals, a corner free
    {1, 3, 2}, {4, 6, 5}, {7, 9, 8},            // rows, middle cell free
    {1, 7, 4}, {2, 8, 5}, {3, 9, 6},            // columns, middle cell free
    {1, 9, 5}, {3, 7, 5},                       // diagonals, centre free
}};
// clang-format on

constexpr Cell centre = 5;

/// The edge cells, each with the next corner clockwise.
constexpr std::array<std::array<Cell, 2>, 4> edges{{{2, 3}, {4, 1}, {6, 9}, {8, 7}}};

Cell drawnCell(float r) {
    const auto drawn = static_cast<Cell>(r * 18.0F / 2.0F);
    return drawn == 0 ? 9 : drawn;
}

/// The free cell that completes a line of `mark`. Of several, the last rule's wins.
std::optional<Cell> completingCell(const TTTBoard& board, Mark mark) {
    std::optional<Cell> found;
    for (const auto& [first, second, target] : lineRules) {
        if (board.markAt(first) == mark && board.markAt(second) == mark &&
            !board.cellTaken(target)) {
            found = target;
        }
    }
    return found;
}

bool humanHolds(const TTTBoard& board, Cell cell) {
    return board.markAt(cell) == Mark::X;
}

/// Completes a line of the computer's own.
std::optional<Cell> iAttack(const TTTBoard& board) {
    return completingCell(board, Mark::O);
}

// Each of the next three gives its own choice if it has one, and `pcCell` otherwise.

/// Blocks a line of the human's.
Cell iDefense(const TTTBoard& board, Cell pcCell) {
    return completingCell(board, Mark::X).value_or(pcCell);
}

/// Answers an opening on a corner with the centre.
Cell iEscape(const TTTBoard& board, Cell pcCell) {
    const bool cornerTaken = humanHolds(board, 1) || humanHolds(board, 3) || humanHolds(board, 7) ||
                             humanHolds(board, 9);
    return board.moveCount() == 1 && cornerTaken ? centre : pcCell;
}

/// Never opens on an edge, and answers two opposite corners with one.
Cell iTactica(const TTTBoard& board, Cell pcCell) {
    const bool oppositeCorners = (humanHolds(board, 3) && humanHolds(board, 7)) ||
                                 (humanHolds(board, 1) && humanHolds(board, 9));
    for (const auto& [edge, nextCorner] : edges) {
        if (board.moveCount() == 0 && pcCell == edge) {
            return nextCorner;
        }
        if (board.moveCount() == 3 && oppositeCorners && !board.cellTaken(edge)) {
            return edge;
        }
    }
    return pcCell;
}

} // namespace

Cell chooseCell(const TTTBoard& board, NivelDificultad nivel, float r) {
    using enum NivelDificultad;
    const Cell pcCell = drawnCell(r);
    if (nivel == nivPrincipiante) {
        return pcCell;
    }
    if (const auto attackFound = iAttack(board)) {
        return *attackFound;
    }
    switch (nivel) {
    case nivFacil:
        return pcCell;
    case nivDificil:
        return iEscape(board, iDefense(board, pcCell));
    case nivExperto:
        return iTactica(board, iEscape(board, iDefense(board, pcCell)));
    default:
        return iDefense(board, pcCell);
    }
}
