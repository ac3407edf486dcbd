#pragma once

#include "board/MatchWindow.h"

/// The window in which one person plays X against the computer's O.
class frmSolo final : public MatchWindow {
public:
    frmSolo(Module1& shared, Navigator& navigator);

private:
    Player player(Mark side) override;
    [[nodiscard]] bool firstCommandEnabled() const override { return !computersTurn(); }
    void iOk() override;
    void NuevoJuego() override;

    void addBoardCover();
    void addLevelCommand();
    /// One attempt at the computer's move. A taken cell leaves the move to the next tick.
    void iMove();
    void showLevel();
    [[nodiscard]] bool computersTurn() const { return board_.turn() == Mark::O; }

    Timer* tmrComputer;

    std::u16string computerName_ = u"PC";
};
