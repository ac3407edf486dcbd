#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string_view>

/// What a cell holds; X and O also name the two sides.
enum class Mark { none, X, O };

/// From 1 to 9, row by row from the top left.
using Cell = std::size_t;

inline constexpr std::array<Cell, 9> allCells{1, 2, 3, 4, 5, 6, 7, 8, 9};

/// The rows, the columns and the diagonals, in the order in which a win is looked for.
inline constexpr std::array<std::array<Cell, 3>, 8> boardLines{{
    {1, 2, 3},
    {4, 5, 6},
    {7, 8, 9},
    {1, 4, 7},
    {2, 5, 8},
    {3, 6, 9},
    {1, 5, 9},
    {3, 5, 7},
}};

/// A set of `boardLines`, by index.
using LineSet = std::bitset<boardLines.size()>;

/// A run of games on one board: the marks, the turns, who opens, and the scores.
class TTTBoard {
public:
    /// Places the mark of the side to move, unless the cell is taken or the game is over.
    /// Returns whether it did.
    bool iTTT(Cell cell);
    /// Clears the board. The sides take turns to open, counting finished games only.
    void NuevoJuego();
    /// Gives the move to the other side, unless the game is over.
    void changeTurn();
    void clearScores();

    [[nodiscard]] Mark markAt(Cell cell) const { return cells_.at(cell - 1); }
    [[nodiscard]] bool cellTaken(Cell cell) const { return markAt(cell) != Mark::none; }
    [[nodiscard]] int moveCount() const;
    /// The side to move. The turn passes after a game's last mark too.
    [[nodiscard]] Mark turn() const { return turn_; }
    [[nodiscard]] bool gameOver() const { return !resultText_.empty(); }
    /// Empty while the game goes on.
    [[nodiscard]] std::string_view resultText() const { return resultText_; }
    [[nodiscard]] LineSet winningLines() const { return winningLines_; }
    [[nodiscard]] int score(Mark side) const { return side == Mark::X ? scoreX_ : scoreO_; }

private:
    void iOk();
    void iX();
    void iO();
    void iWin();
    void endGame(std::string_view result);
    [[nodiscard]] LineSet linesToMark(Mark side) const;

    std::array<Mark, allCells.size()> cells_{};
    Mark turn_ = Mark::X;
    Mark firstTurn_ = Mark::X;
    std::string_view resultText_;
    LineSet winningLines_;
    int scoreX_ = 0;
    int scoreO_ = 0;
};
