/*
 * Runs a match by turning clicks, digit keys and timer ticks into calls on `board_`, and then
 * redrawing the controls from it. A human's move passes playIfHumanTurn() and the virtual iTTT();
 * if the board takes it, the virtual iOk() shows the next turn or the result. Moves are dropped
 * until the first click on cmdGame sets `gameStarted_`. Name changes arrive as signals from the
 * editor and refresh the labels and the title.
 */
#include "board/MatchWindow.h"

#include "startup/Product.h"

MatchWindow::MatchWindow(const MatchDesign& design, Module1& shared, Navigator& navigator)
    : Form(design.formName, appTitle, MatchControls::clientArea(design)), shared_(shared),
      controls_(*this, design), editor_(*controls_.txtEdit, shared), navigator_(navigator),
      match_(design.match) {
    // Nothing in this constructor may call player(), which is still pure virtual here. That is why
    // the names are left to the derived window.
    for (const ColorElement element : colorElements) {
        iPaintElement(element, storedColor(shared_.settings, match_, element));
    }
    connectBoard();
    connectGameButton();
    connectEditor();
    connect(controls_.cmdXtra[1], &Label::clicked, this, [this] { navigator_.showColores(); });
}

void MatchWindow::connectBoard() {
    for (const Cell cell : allCells) {
        connect(controls_.lblTTT.at(cell - 1), &Label::clicked, this, [this, cell] {
            playIfHumanTurn(cell);
            controls_.setHintsVisible(false);
        });
    }
    connect(controls_.lblClear, &Label::clicked, this, [this] {
        board_.clearScores();
        controls_.showBoard(board_);
    });
}

void MatchWindow::connectGameButton() {
    connect(controls_.cmdGame, &CommandButton::clicked, this, [this] {
        if (gameStarted_) {
            NuevoJuego();
        } else {
            startFirstGame();
        }
    });
    connect(controls_.cmdGame, &CommandButton::mouseDown, this, [this](Qt::MouseButton button) {
        if (button == Qt::RightButton) {
            controls_.mnuConf->popUpAtMouse();
        }
    });
    // The call is virtual, so a derived window's own NuevoJuego() runs on the tick.
    connect(controls_.tmrAuto, &Timer::timeout, this, &MatchWindow::NuevoJuego);
}

void MatchWindow::connectEditor() {
    connect(controls_.lblTurn, &Label::clicked, this, [this] {
        const Player toMove = player(board_.turn());
        if (gameStarted_ && toMove.human) {
            editor_.open(toMove.name, toMove.defaultName);
        }
    });
    // Compares addresses, not texts, so two players with equal names are still told apart.
    connect(&editor_, &NameEditor::renamed, this, [this](const std::u16string* name) {
        showNames();
        // The turn may have passed since the editor opened, and the title with it.
        if (name == &player(board_.turn()).name) {
            showTurn();
        }
    });
    connect(&editor_, &NameEditor::closed, this, [this] {
        // A name is written afresh, as the other match window may have changed it meanwhile.
        const bool resultShowing = board_.gameOver() && controls_.lblTurn->text() == resultText();
        // Closing without a change after a finished game keeps the result in the title. If a
        // rename has already replaced it, the texts differ and the name is written again.
        if (!resultShowing) {
            showTurn();
        }
    });
}

void MatchWindow::startFirstGame() {
    gameStarted_ = true;
    controls_.cmdGame->setText("NUEVA PARTIDA");
    showGame();
    controls_.setFullLayout();
    showTurn();
}

bool MatchWindow::onKeyPress(QChar character) {
    // Read before the move, which passes the turn: afterwards it would describe the other side.
    const bool consumed = player(board_.turn()).human;
    // Zero is left out because cells count from 1.
    if (character >= u'1' && character <= u'9') {
        controls_.setHintsVisible(true);
        playIfHumanTurn(static_cast<Cell>(character.digitValue()));
    }
    return consumed;
}

// iTTT() itself doesn't ask who is to move, so input from the player has to come through here.
void MatchWindow::playIfHumanTurn(Cell cell) {
    if (gameStarted_ && player(board_.turn()).human) {
        iTTT(cell);
    }
}

void MatchWindow::iTTT(Cell cell) {
    if (board_.iTTT(cell)) {
        iOk();
    }
}

void MatchWindow::iOk() {
    showGame();
    if (!board_.gameOver()) {
        showTurn();
        return;
    }
    // The board has already passed the turn, so showTurn() here would put a name where the result
    // belongs.
    controls_.lblTurn->setText(resultText());
    if (autoPlay()) {
        controls_.tmrAuto->start();
    }
}

void MatchWindow::NuevoJuego() {
    // Also when the player was quicker than the timer, whose tick would erase the new game.
    controls_.tmrAuto->stop();
    board_.NuevoJuego();
    showGame();
    showTurn();
}

void MatchWindow::showGame() {
    controls_.showBoard(board_);
    // Disabled while the board is empty, so also right after the first start, until a mark is
    // placed.
    controls_.cmdGame->setEnabled(board_.moveCount() > 0);
    controls_.cmdXtra[0]->setEnabled(firstCommandEnabled());
}

void MatchWindow::showTurn() {
    controls_.lblTurn->setText(QString::fromStdU16String(player(board_.turn()).name));
}

void MatchWindow::showNames() {
    controls_.nameLabels[0]->setText(QString::fromStdU16String(player(Mark::X).name));
    controls_.nameLabels[1]->setText(QString::fromStdU16String(player(Mark::O).name));
}

QString MatchWindow::resultText() const {
    return QString::fromUtf8(board_.resultText());
}

void MatchWindow::becomeColorTarget() {
    // iLoadColor() takes no argument, so the target has to be set before the call.
    shared_.colorTargetMate = match_ == Match::mate;
    navigator_.iLoadColor();
}
