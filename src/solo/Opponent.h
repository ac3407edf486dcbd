#pragma once

#include "board/TTTBoard.h"
#include "startup/Settings.h"

/// The cell that the computer, playing O, tries next: the one that `r` draws (0 <= r < 1), unless
/// a rule of the level replaces it. A drawn cell may be taken; a rule's never is.
///
/// Every level is meant to be beatable. An unknown one plays as nivIntermedio.
Cell chooseCell(const TTTBoard& board, NivelDificultad nivel, float r);
