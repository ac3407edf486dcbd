#pragma once

#include "board/MatchWindow.h"

/// The window in which two people take turns on one board.
class frmMate final : public MatchWindow {
public:
    frmMate(Module1& shared, Navigator& navigator);

private:
    Player player(Mark side) override;
    [[nodiscard]] bool firstCommandEnabled() const override { return board_.moveCount() == 0; }
    void iTTT(Cell cell) override;
    /// Swaps the two names, in memory only.
    void chgNames();
};
