/*
 * Drives the match windows through clicks, keys and timer ticks and checks what they show.
 * EitherMatch runs its tests once for the solo window and once for the mate window; TwoPlayers
 * plays whole games in the mate window. Boards are read as nine characters, cell 1 first, with "."
 * for an empty cell, and typed digits mark cells with X and O by turns. After a finished game the
 * other side begins, which several expectations build on.
 */
#include "support/GameTest.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

namespace {

/// What holds in both match windows.
class EitherMatch : public GameTest, public testing::WithParamInterface<Match> {
protected:
    // Opens no match window, since one test first starts again with its own settings.
    void SetUp() override { start(); }
};

INSTANTIATE_TEST_SUITE_P(, EitherMatch, testing::Values(Match::solo, Match::mate),
                         [](const auto& run) {
                             return run.param == Match::solo ? "Solo" : "Mate";
                         });

TEST_P(EitherMatch, OpensCompactAndGrowsWithJugar) {
    open(GetParam());
    EXPECT_EQ(window->size(), QSize(305, 185));
    EXPECT_EQ(caption("lblTurn"), "¡BIENVENIDO!");
    EXPECT_EQ(cmdGame().text(), "JUGAR");
    EXPECT_FALSE(cell(1).isVisible());
    EXPECT_EQ(get("lblX").geometry(), QRect(8, 104, 145, 49));
    click(get("lblTurn"));
    EXPECT_FALSE(txtEdit().isVisible());
    EXPECT_EQ(desktop.saves, 0);

    // The second click of this falls where a cell has just appeared.
    doubleClick(cmdGame());
    // The window grows by 449 - 185 = 264, and lblX moves down by as much, from 104 to 368.
    EXPECT_EQ(window->size(), QSize(305, 449));
    EXPECT_EQ(caption("lblTurn"), "Jugador 1");
    EXPECT_EQ(cmdGame().text(), "NUEVA PARTIDA");
    EXPECT_FALSE(cmdGame().isEnabled());
    EXPECT_EQ(get("lblX").geometry(), QRect(8, 368, 145, 49));
    EXPECT_EQ(board(), ".........");
}

TEST_P(EitherMatch, DigitKeysWorkWhereverTheFocusIs) {
    open(GetParam());
    EXPECT_EQ(focusedName(), "cmdGame");
    type("a0");
    EXPECT_FALSE(get("lblNum(0)").isVisible());
    type("5");
    EXPECT_TRUE(get("lblNum(0)").isVisible());

    press(Qt::Key_Space);
    EXPECT_EQ(focusedName(), window->objectName());
    // With Alt the 1 is ignored, so X is still to move when the keypad's 7 arrives.
    press(Qt::Key_1, Qt::AltModifier);
    press(Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(board(), "......X..");
    EXPECT_EQ(focusedName(), window->objectName()) << "enabling the button moves no focus";

    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "cmdGame");
    press(Qt::Key_Space);
    type("3");
    EXPECT_EQ(board(), "..X......");

    EXPECT_TRUE(get("lblNum(8)").isVisible());
    click(get("lblNum(2)")); // Reaches the taken cell in front of it.
    EXPECT_FALSE(get("lblNum(8)").isVisible());
}

TEST_P(EitherMatch, PaintsItsOwnStoredColoursWithEveryFrameWhole) {
    const bool solo = GetParam() == Match::solo;
    // In file order, so solo gets 1, 3 and 5 and mate gets 2 and 4; mate's line colour is damaged
    // and falls back to 237-28-36.
    startWith({"1-1-1", "2-2-2", "3-3-3", "4-4-4", "5-5-5", "damaged"});
    play(GetParam());
    EXPECT_EQ(pixelAt(*window, {3, 3}), grey(solo ? 1 : 2));
    // On the title's frame, the grid, the commands' frame, the divider and the last corner.
    for (const QPoint point : {QPoint(8, 30), {104, 100}, {60, 352}, {152, 360}, {296, 440}}) {
        EXPECT_EQ(pixelAt(*window, point), grey(solo ? 3 : 4)) << point.x() << ',' << point.y();
    }
    for (const char* label :
         {"lblX", "lblO", "lblTTT(9)", "lblClear", solo ? "lblComputer" : "lblName2"}) {
        EXPECT_EQ(get(label).foreColor(), grey(solo ? 3 : 4)) << label;
    }
    EXPECT_EQ(get("lblTurn").foreColor(), black);
    EXPECT_EQ(get<Line>("lin8").color(), solo ? grey(5) : Rgb({237, 28, 36}));
}

TEST_P(EitherMatch, TwoCloseRequestsInARowUnloadItOnce) {
    open(GetParam());
    for (int count = 0; count < 2; ++count) {
        // Both requests go out before settle(), so the second reaches a window that is already
        // closing.
        QCloseEvent request;
        QApplication::sendEvent(window, &request);
    }
    settle();
    EXPECT_EQ(findMatch(GetParam()), nullptr);
}

class TwoPlayers : public GameTest {
protected:
    void SetUp() override {
        start();
        play(Match::mate);
    }
    [[nodiscard]] QString scores() const { return caption("lblX") + ':' + caption("lblO"); }
};

TEST_F(TwoPlayers, PlayAWinAndThenADraw) {
    click(cell(1));
    click(cell(1));
    EXPECT_EQ(caption("lblTurn"), "Jugador 2");
    // After O4, X2, O5 and X3 the top row is complete; the 6 comes after the win and marks
    // nothing.
    type("42536");
    EXPECT_EQ(board(), "XXXOO....");
    EXPECT_EQ(caption("lblTurn"), "¡VICTORIA!");
    EXPECT_EQ(pixelAt(*window, {104, 104}), Rgb({237, 28, 36})) << "in front of the grid";
    EXPECT_FALSE(get<QTimer>("tmrAuto").isActive());

    click(cmdGame());
    EXPECT_EQ(caption("lblTurn"), "Jugador 2");
    EXPECT_FALSE(get<Line>("lin1").isVisible());
    // O begins and takes 1, 3, 4, 8 and 9, X takes 2, 5, 6 and 7, and neither has a line.
    type("123546879");
    EXPECT_EQ(board(), "OXOOXXXOO");
    EXPECT_EQ(caption("lblTurn"), "EMPATE");
    EXPECT_EQ(scores(), "1:0");

    click(cmdGame());
    EXPECT_EQ(caption("lblTurn"), "Jugador 1");
}

TEST_F(TwoPlayers, EachWinningLineIsDrawnThroughItsOwnCells) {
    for (const auto& line : boardLines) {
        QString others = "123456789";
        for (const Cell number : line) {
            others.remove(QString::number(number));
        }
        // The beginner takes the line and the other side two cells outside it, so each game ends
        // on its fifth mark.
        type(QString::number(line[0]) + others[0] + QString::number(line[1]) + others[1] +
             QString::number(line[2]));
        for (const Cell number : line) {
            const Rgb middle = pixelAt(*window, cell(number).geometry().center());
            // The default line colour gives 237 - 28 = 209, while a grey gives 0.
            EXPECT_GT(middle.red - middle.green, 150) << board().toStdString() << number;
        }
        click(cmdGame());
    }
    // X and O begin by turns, so the eight wins split evenly.
    EXPECT_EQ(scores(), "4:4");
}

TEST_F(TwoPlayers, TheTurnCanBeChangedOnlyBeforeTheFirstMark) {
    click(get("cmdXtra(0)"));
    EXPECT_EQ(caption("lblTurn"), "Jugador 2");
    type("1");
    click(get("cmdXtra(0)"));
    // Had the second click changed the turn, this mark would be an O.
    type("2");
    EXPECT_EQ(board(), "OX.......");
    click(cmdGame());
    EXPECT_TRUE(get("cmdXtra(0)").isEnabled());
}

TEST_F(TwoPlayers, TheScoreResetLeavesTheGameAlone) {
    // X wins first, so that there is a score of 1:0 to reset.
    type("14253");
    click(cmdGame());
    type("5");
    const QPoint inside = get("lblClear").pos() + QPoint(4, 4);
    mouseDown(get("lblClear"));
    EXPECT_EQ(pixelAt(*window, inside), Rgb({255, 0, 0}));
    mouseUp(get("lblClear"));
    EXPECT_EQ(pixelAt(*window, inside), grey(250));
    EXPECT_EQ(scores(), "0:0");
    EXPECT_EQ(board(), "....O....");
}

TEST_F(TwoPlayers, TheAutomaticNextGameComesOnceAndErasesNoNewGame) {
    type("1");
    toggleAutoPlay();
    type("4253");
    ASSERT_TRUE(get<QTimer>("tmrAuto").isActive());
    click(cmdGame());
    // O at 1 and X at 4 belong to the new game, which a tick left over from the old one must not
    // erase.
    type("14");
    tick("tmrAuto");
    EXPECT_EQ(board(), "O..X.....");

    // O completes 1, 2 and 3, which makes it 1:1, and this win starts the timer before the option
    // is turned off.
    type("253");
    toggleAutoPlay(); // Too late for this game.
    tick("tmrAuto");
    EXPECT_EQ(board(), ".........");
    type("14253");
    EXPECT_FALSE(get<QTimer>("tmrAuto").isActive());
    EXPECT_EQ(scores(), "2:1");
}

TEST_F(TwoPlayers, TheTitleBarCannotMaximiseTheWindow) {
    type("5");
    window->windowHandle()->setWindowState(Qt::WindowMaximized); // As Qt's own title bar does.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->size(), QSize(305, 449));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(board(), "....X....");
}

TEST_F(TwoPlayers, ReopeningStartsAfreshEvenIfClosedUnderItsOwnMenu) {
    type("1");
    toggleAutoPlay();
    type("4253");
    click(cmdGame(), Qt::RightButton);
    closeWindow(*window);
    EXPECT_EQ(findMatch(Match::mate), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    play(Match::mate);
    // Had the turn outlived the window, this mark would be an O, as O was due to begin after X's
    // win.
    type("5");
    EXPECT_EQ(board(), "....X....");
    EXPECT_EQ(scores(), "0:0");
    EXPECT_FALSE(get<QAction>("confGame").isChecked());
}

} // namespace
