/*
 * Plays whole games against the computer through the real window, with timers ticked by hand and
 * random draws supplied by the test. The computer moves only on a tick of tmrComputer, so
 * computerDraws sets the draw first and then ticks. At the level set in SetUp the draw alone
 * decides the cell, which lets playMoves script both sides from one string of digits. The tests
 * cover the computer's pace, input during its turn, the level menu, and how message boxes and the
 * name editor get on with a running game.
 */
#include "support/GameTest.h"

#include <QApplication>

namespace {

class SinglePlayer : public GameTest {
protected:
    /// At this level the computer plays whatever the test makes it draw.
    void SetUp() override { playAt(NivelDificultad::nivPrincipiante); }

    void playAt(NivelDificultad nivel) {
        startWith({.playerName1 = u"Ana", .nivel = nivel});
        play(Match::solo);
    }
    void computerDraws(int cellNumber) {
        // Cell 9 belongs to the lowest ninth of the range, hence the remainder: 9 gives 0.5/9 and
        // 5 gives 5.5/9.
        desktop.random = (static_cast<float>(cellNumber % 9) + 0.5F) / 9;
        tick("tmrComputer");
    }
    /// Plays the moves for whichever side is to move, and gives the pace after each.
    std::vector<int> playMoves(const QString& moves) {
        std::vector<int> paces;
        for (const QChar move : moves) {
            // The turn label decides who plays each digit, so the same string works whoever opens
            // the game.
            caption("lblTurn") == "PC" ? computerDraws(move.digitValue()) : type(move);
            paces.push_back(tmrComputer().interval());
        }
        return paces;
    }
    [[nodiscard]] QTimer& tmrComputer() const { return get<QTimer>("tmrComputer"); }
    [[nodiscard]] Label& levelCommand() const { return get("cmdXtra(0)"); }
};

TEST_F(SinglePlayer, TheComputerHurriesAsTheBoardFills) {
    // The human opens here, and the pace halves with each mark of the computer.
    EXPECT_EQ(playMoves("123546879"),
              std::vector({2400, 1200, 1200, 600, 600, 300, 300, 150, 150}));
    EXPECT_EQ(caption("lblTurn"), "EMPATE");
    EXPECT_FALSE(tmrComputer().isActive());
    EXPECT_FALSE(levelCommand().isEnabled()) << "the last mark was the human's";

    click(cmdGame());
    EXPECT_EQ(caption("lblTurn"), "PC");
    // The computer opens this game and completes 1, 2, 3. After the first mark the pace matches
    // the previous game: 1200 with two or three marks, 600 with four or five.
    EXPECT_EQ(playMoves("14253"), std::vector({600, 1200, 1200, 600, 600}));
    // The computer's win is counted for O.
    EXPECT_EQ(caption("lblTurn") + caption("lblX") + caption("lblO"), "¡VICTORIA!01");
    EXPECT_FALSE(tmrComputer().isActive());
    EXPECT_TRUE(levelCommand().isEnabled());
}

TEST_F(SinglePlayer, TheComputerWaitsForItsTurnAndDrawsAgainOnATakenCell) {
    computerDraws(1);
    // A tick on the human's turn does not even reseed, so no draw was made.
    EXPECT_EQ(desktop.reseeds, 0);
    click(cell(5));
    computerDraws(5);
    EXPECT_EQ(board() + caption("lblTurn"), "....X....PC");
    computerDraws(9);
    EXPECT_EQ(board() + caption("lblTurn"), "....X...OAna");
    // Both tries reseeded, the one on taken cell 5 and the one on free cell 9. A taken cell costs
    // a tick and leaves the turn with the computer.
    EXPECT_EQ(desktop.reseeds, 2);
}

TEST_F(SinglePlayer, NothingOfTheHumansCountsOnTheComputersTurn) {
    // The 5 is played and hands over the turn, so the 1 must be ignored.
    type("51");
    click(cell(2)); // Before the cover shows.
    EXPECT_FALSE(get("lblNum(0)").isVisible());
    click(get("lblTurn"));
    click(levelCommand());
    click(levelCommand(), Qt::RightButton);
    EXPECT_FALSE(txtEdit().isVisible());
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Repeats the attempt after a tick of tmrBloq, as the block must hold both before and after
    // it.
    tick("tmrBloq");
    mouseDown(cell(3));
    EXPECT_FALSE(cell(3).looksPressed());
    mouseUp(cell(3));
    EXPECT_EQ(board(), "....X....");

    computerDraws(9);
    // The human's clicks count again once the computer has moved and this timer has ticked.
    tick("tmrBloq");
    click(cell(3));
    EXPECT_EQ(board(), "..X.X...O");
}

TEST_F(SinglePlayer, AnIdleTickRepaintsNothing) {
    struct PaintCounter : QObject {
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            // Lets the event through, so the window still paints as usual.
            return false;
        }
        int paints = 0;
    } counter;
    window->installEventFilter(&counter);
    tick("tmrBloq", 10);
    tick("tmrComputer");
    EXPECT_EQ(counter.paints, 0);

    type("5");
    tick("tmrBloq");
    // Reads the count and resets it, so that the next ten ticks are measured from zero.
    EXPECT_GT(std::exchange(counter.paints, 0), 0);
    tick("tmrBloq", 10);
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(SinglePlayer, ALevelChosenFromTheMenuIsSavedAndShown) {
    const std::array names{"Principiante", "Fácil", "Intermedio", "Difícil", "Experto"};
    for (std::size_t number = 1; number <= names.size(); ++number) {
        click(levelCommand(), Qt::RightButton);
        EXPECT_TRUE(levelCommand().looksPressed());
        choose(QString("%1. %2").arg(number).arg(names.at(number - 1)));
        EXPECT_FALSE(levelCommand().looksPressed());
        // The menu counts from 1 to 5, but the fifth level, Experto, is stored as 0.
        EXPECT_EQ(static_cast<std::size_t>(saved().nivel), number % 5);

        click(levelCommand());
        ASSERT_NE(openBox(), nullptr);
        EXPECT_EQ(openBox()->text(), QString("Nivel de dificultad: %1.").arg(names.at(number - 1)));
        answer("Aceptar");
    }
    // The last level chosen was Experto, which answers a corner with the middle; the drawn 2 must
    // have no effect.
    click(cell(1));
    computerDraws(2);
    EXPECT_EQ(board(), "X...O....") << "the new level rules the next move";
}

TEST_F(SinglePlayer, AnUnknownLevelShowsNoMessageAndStaysInTheFile) {
    playAt(NivelDificultad{7});
    click(levelCommand());
    EXPECT_EQ(openBox(), nullptr);
    // Makes sure that the program has written the file itself before the level in it is judged.
    ASSERT_GT(desktop.saves, 0);
    EXPECT_EQ(saved().nivel, NivelDificultad{7});
}

TEST_F(SinglePlayer, TheNextGameGoesOnBehindAMessageBox) {
    playMoves("1");
    toggleAutoPlay();
    // The computer wins with 4, 5, 6, so the box opens on a finished game. The next game then
    // starts behind it, and the computer opens with 5.
    playMoves("42596");
    click(levelCommand());
    tick("tmrAuto");
    computerDraws(5);
    answer("Aceptar");
    click(cell(1));
    EXPECT_EQ(board(), "X...O....");
}

TEST_F(SinglePlayer, OnlyAMarkThatIsPlacedClosesTheEditor) {
    playMoves("1");
    toggleAutoPlay();
    playMoves("42596");
    click(get("lblTurn"));
    doubleClick(txtEdit());
    // The game is over, so this click places no mark and must leave the editor open, as must the
    // start of the next game.
    click(cell(3));
    tick("tmrAuto");
    EXPECT_EQ(focusedName(), "txtEdit");

    click(txtEdit(), Qt::RightButton);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // The computer's mark closes the editor and its context menu together.
    computerDraws(5);
    EXPECT_FALSE(txtEdit().isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Nothing was typed after the double click, so Ana gives way to Jugador, on the screen as well
    // as in the file.
    EXPECT_EQ(caption("lblTurn") + caption("lblPlayer"), "JugadorJugador");
    EXPECT_EQ(saved().playerName1, u"Jugador");
}

TEST_F(SinglePlayer, AMessageBoxLeavesTheEditorAsItWas) {
    click(get("lblTurn"));
    doubleClick(txtEdit());
    type("Jugador");
    click(levelCommand());
    answer("Aceptar");
    // Lands after the text typed earlier. Had the box's closing selected the text, the letter
    // would have replaced it.
    type("a");
    EXPECT_EQ(saved().playerName1, u"Jugadora");
}

TEST_F(SinglePlayer, ANameTypedAfterTheComputersWinReplacesTheResult) {
    playMoves("142596");
    click(get("lblTurn"));
    // Typing adds to the current name, Ana, and not to the result that the label was showing.
    type("is");
    press(Qt::Key_Return);
    EXPECT_EQ(caption("lblTurn"), "Anais");
}

} // namespace
