#include "board/frmMate.h"

#include <utility>

namespace {

constexpr MatchDesign mateDesign{
    .match = Match::mate,
    .formName = "frmMate",
    .screenLeft = 10875,
    .titlePlace = {120, 135, 4335, 705},
    .lin6Top = 960,
    .firstCommandCaption = "Cambiar turno",
    .nameLabels = {"lblName1", "lblName2"},
};

} // namespace

frmMate::frmMate(Module1& shared, Navigator& navigator)
    : MatchWindow(mateDesign, shared, navigator) {
    if (shared_.settings.playerName1 == defaultNameSolo) {
        shared_.settings.playerName1 = defaultName1;
    }
    showNames();

    connect(controls_.cmdXtra[0], &Label::clicked, this, [this] {
        board_.changeTurn();
        showTurn();
    });
    for (Label* name : controls_.nameLabels) {
        name->setPressedLook(Label::PressedLook::border);
        connect(name, &Label::clicked, this, [this] {
            // Not the welcome text, which lacks the S: only a player of this name blocks the swap.
            if (controls_.lblTurn->text() != "¡BIENVENIDOS!") {
                chgNames();
            }
        });
    }
}

MatchWindow::Player frmMate::player(Mark side) {
    if (side == Mark::X) {
        return {shared_.settings.playerName1, defaultName1};
    }
    return {shared_.settings.playerName2, defaultName2};
}

void frmMate::iTTT(Cell cell) {
    MatchWindow::iTTT(cell);
    editor_.close(); // Even if the mark was refused.
}

void frmMate::chgNames() {
    editor_.close(); // Or its next change would overwrite the other player's name.
    std::swap(shared_.settings.playerName1, shared_.settings.playerName2);
    showTurn();
    showNames();
}
