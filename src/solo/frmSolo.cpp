/*
 * Runs a match between a human playing X and the computer playing O, on top of MatchWindow. Two
 * timers drive it: tmrComputer makes a move at a tick that finds it the computer's turn, and
 * tmrBloq applies the same test every 10 ms to show or hide a cover. iOk adjusts the computer's
 * pace as moves are made and stops its timer when the game ends; NuevoJuego starts it again. The
 * level menu writes to the shared settings, which iMove reads for each move, so a new level counts
 * from the computer's next try.
 */
#include "solo/frmSolo.h"

#include "platform/Dialogs.h"
#include "solo/Opponent.h"
#include "startup/Product.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr MatchDesign soloDesign{
    .match = Match::solo,
    .formName = "frmSolo",
    .screenLeft = 5820,
    .titlePlace = {120, 120, 4335, 735},
    .lin6Top = 1080,
    .firstCommandCaption = "Dificultad",
    .nameLabels = {"lblPlayer", "lblComputer"},
};

struct Level {
    NivelDificultad code;
    const char* name;
};

/// In the order of the level menu.
constexpr std::array<Level, 5> levels{{
    {NivelDificultad::nivPrincipiante, "Principiante"},
    {NivelDificultad::nivFacil, "Fácil"},
    {NivelDificultad::nivIntermedio, "Intermedio"},
    {NivelDificultad::nivDificil, "Difícil"},
    {NivelDificultad::nivExperto, "Experto"},
}};

/// The computer hurries as the board fills, since more of its draws fall on taken cells.
/// `moveCount` is from 2 to 9.
std::chrono::milliseconds paceAfter(int moveCount) {
    constexpr std::array paces{1200ms, 600ms, 300ms, 150ms};
    // Integer division pairs the counts: 2 and 3 give index 0, or 1200 ms, and 8 and 9 give index
    // 3, or 150 ms. Below 2 the index would wrap round and at() would throw.
    return paces.at(static_cast<std::size_t>(moveCount / 2 - 1));
}

} // namespace

frmSolo::frmSolo(Module1& shared, Navigator& navigator)
    : MatchWindow(soloDesign, shared, navigator), tmrComputer(add<Timer>("tmrComputer", 2400ms)) {
    if (shared_.settings.playerName1.empty()) {
        shared_.settings.playerName1 = defaultNameSolo;
    }
    showNames();
    addBoardCover();
    addLevelCommand();

    connect(tmrComputer, &Timer::timeout, this, [this] {
        if (computersTurn()) {
            iMove();
        }
    });
    tmrComputer->start();
}

void frmSolo::addBoardCover() {
    // Never filled, it stays see-through, yet while shown it takes the mouse from the earlier
    // controls beneath it.
    auto* txtBloq = add<Label>("txtBloq", Place{120, 960, 4335, 3615});
    txtBloq->hide();

    auto* tmrBloq = add<Timer>("tmrBloq", 10ms);
    connect(tmrBloq, &Timer::timeout, this,
            [this, txtBloq] { txtBloq->setVisible(computersTurn()); });
    tmrBloq->start();
}

void frmSolo::addLevelCommand() {
    auto* mnuN = add<PopupMenu>("mnuN", "Nivel");
    for (std::size_t number = 1; const Level& level : levels) {
        const QAction* item =
            mnuN->addItem(numberedName("n", number), QString("%1. %2").arg(number).arg(level.name));
        connect(item, &QAction::triggered, this, [this, code = level.code] {
            shared_.settings.nivel = code;
            shared_.iSaveConfig();
        });
        ++number;
    }

    Label* command = controls_.cmdXtra[0];
    connect(command, &Label::clicked, this, &frmSolo::showLevel);
    connect(command, &Label::mouseDown, this, [mnuN](Qt::MouseButton button) {
        if (button == Qt::RightButton) {
            mnuN->popUpAtMouse();
        }
    });
    // The open menu can take the button's release, which would leave the command held.
    connect(mnuN, &PopupMenu::aboutToHide, command, &Label::letGo);
}

MatchWindow::Player frmSolo::player(Mark side) {
    if (side == Mark::X) {
        return {shared_.settings.playerName1, defaultNameSolo};
    }
    return {.name = computerName_, .defaultName = {}, .human = false};
}

void frmSolo::iOk() {
    editor_.close();
    MatchWindow::iOk();
    // The first move keeps the interval already set, 2400 ms from the constructor or 600 ms from
    // NuevoJuego.
    if (board_.moveCount() > 1) {
        tmrComputer->setInterval(paceAfter(board_.moveCount()));
    }
    if (board_.gameOver()) {
        tmrComputer->stop();
    }
}

void frmSolo::NuevoJuego() {
    MatchWindow::NuevoJuego();
    tmrComputer->start(600ms);
}

void frmSolo::iMove() {
    shared_.desktop.reseedRandom();
    iTTT(chooseCell(board_, shared_.settings.nivel, shared_.desktop.nextRandom()));
}

void frmSolo::showLevel() {
    const auto* level = std::ranges::find(levels, shared_.settings.nivel, &Level::code);
    // A level that isn't in the table gets no message.
    if (level != levels.end()) {
        showInformation(*this, appTitle, QString("Nivel de dificultad: %1.").arg(level->name));
    }
}
