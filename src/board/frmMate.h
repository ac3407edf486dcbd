#pragma once

#include "board/MatchWindow.h"

/// The window in which two people take turns on one board.
class frmMate final : public MatchWindow {
public:
    frmMate(Module1& shared, Navigator& navigator);

private:
    Player player(Mark side) override;
    void iTTT(Cell cell) override;
    void iOk() override;
    void NuevoJuego() override;
    /// Swaps the two names, in memory only.
    void chgNames();
};
