#pragma once

#include "board/TTTBoard.h"

#include <stdexcept>
#include <string>
#include <string_view>

inline void giveTurnTo(Mark side, TTTBoard& board) {
    if (board.turn() != side) {
        board.changeTurn();
    }
}

/// The board after `moves`, one digit each, such as "159".
inline TTTBoard boardAfter(std::string_view moves, Mark opener = Mark::X) {
    TTTBoard board;
    giveTurnTo(opener, board);
    for (const char move : moves) {
        if (!board.iTTT(static_cast<Cell>(move - '0'))) {
            throw std::invalid_argument("not a game: " + std::string(moves));
        }
    }
    return board;
}

/// The nine cells as text, such as "X...O...X".
inline std::string picture(const TTTBoard& board) {
    std::string text;
    for (const Cell cell : allCells) {
        text += std::string_view(".XO").at(static_cast<std::size_t>(board.markAt(cell)));
    }
    return text;
}

/// Calls `visit` on `board` and after each move of every game that can follow from it.
template <class Visitor>
void walkGames(const TTTBoard& board, const Visitor& visit) { // NOLINT(misc-no-recursion)
    visit(board);
    for (const Cell cell : allCells) {
        TTTBoard next = board;
        if (next.iTTT(cell)) {
            walkGames(next, visit);
        }
    }
}
