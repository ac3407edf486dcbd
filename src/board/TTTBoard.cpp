/*
 * Keeps the rules of the game: a mark accepted by iTTT() leads to iOk(), which passes the turn,
 * looks for lines and may end the game. A result text is what makes a game count as over, and
 * NuevoJuego() clears it.
 */
#include "board/TTTBoard.h"

#include <algorithm>

namespace {

// Entries of `boardLines` from this index on must be the diagonals.
constexpr std::size_t firstDiagonal = 6;

Mark otherSide(Mark side) {
    return side == Mark::X ? Mark::O : Mark::X;
}

} // namespace

bool TTTBoard::iTTT(Cell cell) {
    if (gameOver() || cellTaken(cell)) {
        return false;
    }
    cells_.at(cell - 1) = turn_;
    iOk();
    return true;
}

void TTTBoard::NuevoJuego() {
    cells_.fill(Mark::none);
    winningLines_.reset();
    resultText_ = {};
    turn_ = firstTurn_;
}

void TTTBoard::changeTurn() {
    if (!gameOver()) {
        turn_ = otherSide(turn_);
    }
}

void TTTBoard::clearScores() {
    scoreX_ = 0;
    scoreO_ = 0;
}

int TTTBoard::moveCount() const {
    return static_cast<int>(
        std::ranges::count_if(allCells, [this](Cell cell) { return cellTaken(cell); }));
}

void TTTBoard::iOk() {
    // Only the side that has just moved can have a line: an earlier one would have ended the game.
    const Mark mover = turn_;
    // Has to come before endGame(), since changeTurn() does nothing once there is a result.
    changeTurn();
    winningLines_ = linesToMark(mover);
    // Wins are tested before the full board, so a ninth mark that completes a line is no draw.
    if (winningLines_.any() && mover == Mark::X) {
        iX();
    } else if (winningLines_.any()) {
        iO();
    } else if (moveCount() == std::ssize(allCells)) {
        endGame("EMPATE");
    }
}

void TTTBoard::iX() {
    ++scoreX_;
    iWin();
}

void TTTBoard::iO() {
    ++scoreO_;
    iWin();
}

void TTTBoard::iWin() {
    endGame("¡VICTORIA!");
}

void TTTBoard::endGame(std::string_view result) {
    // Only a view is kept, so `result` must outlive the game, as the literals passed here do.
    resultText_ = result;
    firstTurn_ = otherSide(firstTurn_);
}

/// The first complete line alone, except that the two diagonals are marked together.
LineSet TTTBoard::linesToMark(Mark side) const {
    LineSet lines;
    for (std::size_t index = 0; index < boardLines.size(); ++index) {
        lines[index] = std::ranges::all_of(boardLines.at(index),
                                           [&](Cell cell) { return markAt(cell) == side; });
        // A mark that completes 1-2-3 and 1-4-7 at once marks only the row, index 0. One on cell 5
        // that completes both diagonals sets bits 6 and 7.
        if (lines[index] && index < firstDiagonal) {
            break;
        }
    }
    return lines;
}
