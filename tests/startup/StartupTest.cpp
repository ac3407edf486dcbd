/*
 * Drives the splash screen and the main menu through the real windows, ticking timers by hand and
 * reading the results from captions and pixels. Splash tests use launch and stay on the first
 * window; Menu tests use start and begin at the menu. The fixture's window changes when another
 * form takes over or a match opens, so tests that still need the menu keep a reference to it.
 * Addresses, saves and the end of the program are recorded by a fake desktop.
 */
#include "support/GameTest.h"

#include <QAbstractButton>
#include <QPushButton>

#include <gmock/gmock.h>

namespace {

using Splash = GameTest;

TEST_F(Splash, TheTitleFadesInOverTwentyFiveTicks) {
    launch();
    EXPECT_EQ(get("lblWord").foreColor(), white);
    tick("Timer1");
    EXPECT_EQ(get("lblWord").foreColor(), grey(240));
    // That makes 25 ticks with the timer still running; one more finishes the title and stops it.
    tick("Timer1", 24);
    EXPECT_TRUE(get<QTimer>("Timer1").isActive());
    tick("Timer1");
    EXPECT_EQ(get("lblWord").foreColor(), black);
    EXPECT_FALSE(get<QTimer>("Timer1").isActive());
}

TEST_F(Splash, TheBarsCrossAndThenTheMenuTakesOver) {
    launch();
    const QPoint crossing(48, 232);
    const QPoint rightEnd(519, 232);
    // The last tick before the colours change, checked so that the change is tied to tick 35.
    tick("Timer2", 34);
    EXPECT_EQ(pixelAt(*window, crossing), grey(64));
    EXPECT_EQ(pixelAt(*window, rightEnd), grey(64));
    tick("Timer2");
    EXPECT_EQ(pixelAt(*window, crossing), black);
    EXPECT_EQ(pixelAt(*window, rightEnd), grey(20));

    tick("Timer2", 5);
    EXPECT_FALSE(get<QTimer>("Timer3").isActive());
    // Tick 41 completes the bars and starts Timer3, which makes the switch.
    tick("Timer2");
    EXPECT_EQ(get<Shape>("Shape2").place().height, 4815);
    EXPECT_EQ(findForm("frmMenu"), nullptr);

    tick("Timer3");
    EXPECT_EQ(findForm("frmInicio"), nullptr);
    ASSERT_NE(findForm("frmMenu"), nullptr);
    EXPECT_TRUE(findForm("frmMenu")->isVisible());
    // The splash closing by itself must not end the program, unlike the user closing it early.
    EXPECT_FALSE(desktop.ended);
    EXPECT_EQ(desktop.saves, 0);
}

TEST_F(Splash, ClosingItEarlyEndsTheProgram) {
    launch();
    closeWindow(*window);
    EXPECT_TRUE(desktop.ended);
}

class Menu : public GameTest {
protected:
    void SetUp() override { start(); }

    [[nodiscard]] Label& option(std::size_t index) const {
        return get(indexedName("cmdOption", index));
    }
    /// One character for each option: "#" if it is highlighted.
    [[nodiscard]] QString highlights() const {
        QString text;
        for (std::size_t index = 0; index < 4; ++index) {
            // Samples a point just inside the option's corner, whose colour shows the highlight.
            text += pixelAt(*window, option(index).pos() + QPoint(4, 4)) == grey(64) ? '#' : '.';
        }
        return text;
    }
};

TEST_F(Menu, TheLegendAndTheHighlightFollowTheMouse) {
    // Until the mouse first moves, the legend has a text of its own, not the one that hovering
    // over the second option gives.
    EXPECT_EQ(highlights() + caption("lblLeyend"), "....Juega con 1 amigo.");
    const std::array expected{"#...Juega Solo.", ".#..Juega con un amigo.", "..#.Acerca del juego.",
                              "...#Consultar Ayuda."};
    for (std::size_t index = 0; index < expected.size(); ++index) {
        hover(option(index));
        EXPECT_EQ(highlights() + caption("lblLeyend"), expected.at(index));
    }
    hover(get("lblLeyend"));
    EXPECT_EQ(highlights() + caption("lblLeyend"), "....BIENVENIDO");
    // Highlights an option again, so that moving to the bare window has something to clear.
    hover(option(0));
    hover(*window, QPoint(5, 5));
    EXPECT_EQ(highlights() + caption("lblLeyend"), "....BIENVENIDO");
}

TEST_F(Menu, OnlyALeftClickThatEndsOnTheOptionRunsIt) {
    mouseDown(option(0));
    EXPECT_TRUE(option(0).looksPressed());
    // Releases outside the option, which lets it spring back without running.
    mouseUp(option(0), Qt::LeftButton, QPoint(-10, -10));
    EXPECT_FALSE(option(0).looksPressed());
    click(option(0), Qt::RightButton);
    EXPECT_EQ(findMatch(Match::solo), nullptr);

    click(option(0));
    const Form* solo = findMatch(Match::solo);
    ASSERT_NE(solo, nullptr);
    // A second click must bring the open match forward instead of creating another.
    click(option(0));
    EXPECT_EQ(findMatch(Match::solo), solo);
    EXPECT_TRUE(solo->isActiveWindow());
}

TEST_F(Menu, TheAboutBoxNamesTheMakerAndTheVersion) {
    click(option(2));
    ASSERT_NE(openBox(), nullptr);
    EXPECT_TRUE(openBox()->text().contains("Tic Tac Toe Velmora"));
    EXPECT_EQ(openBox()->informativeText(), "Velmora\nTic Tac Toe Velmora 1.0");
    EXPECT_FALSE(openBox()->iconPixmap().isNull());
    answer("Aceptar");
    EXPECT_EQ(openBox(), nullptr);
}

TEST_F(Menu, HelpNeedsANetworkAndFailsQuietly) {
    // An exception from the network check must be swallowed, with no box shown.
    desktop.networkAlive = []() -> bool { throw std::runtime_error("no answer"); };
    click(option(3));
    EXPECT_EQ(openBox(), nullptr);

    desktop.networkAlive = [] { return false; };
    click(option(3));
    ASSERT_NE(openBox(), nullptr);
    EXPECT_EQ(openBox()->text(), "Se requiere una conexión a Internet, intente más tarde.");
    EXPECT_EQ(openBox()->windowTitle(), "Tic Tac Toe Velmora");
    answer("Aceptar");

    desktop.networkAlive = [] { return true; };
    click(option(3));
    // Exactly one address in total, so neither of the two failed attempts opened anything.
    EXPECT_THAT(desktop.addresses, testing::ElementsAre(testing::MatchesRegex(
                                       R"(https://[^/]+/tic-tac-toe-help\.html)")));
}

TEST_F(Menu, ClosingItAsksFirstAndTheQuestionBlocksEveryWindow) {
    // Taken before play, which points window at the match.
    Form& menu = *window;
    play(Match::mate);
    closeWindow(menu);
    ASSERT_NE(openBox(), nullptr);
    EXPECT_EQ(openBox()->text(), "¿Está seguro de cerrar el juego?");
    EXPECT_EQ(openBox()->defaultButton()->text(), "&Sí");

    // While the question is open, neither a move nor closing either window may have any effect.
    click(cell(5));
    closeWindow(*window);
    closeWindow(menu);
    ASSERT_NE(findMatch(Match::mate), nullptr);
    EXPECT_EQ(board(), ".........");

    answer("No");
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(desktop.ended);
}

TEST_F(Menu, YesEndsTheProgramAndSavesNothingMore) {
    Form& menu = *window;
    play(Match::solo);
    click(get("cmdXtra(1)"));
    play(Match::mate);
    click(get("lblTurn"));
    // Opening the editor has already saved an empty name, so this is the state in which the
    // program is made to end.
    ASSERT_EQ(saved().playerName1, u"");
    const int saves = desktop.saves;

    closeWindow(menu);
    answer("Sí");
    EXPECT_TRUE(desktop.ended);
    // Tearing down the windows with the editor still open must not write a replacement name.
    quit();
    EXPECT_EQ(desktop.saves, saves);
}

} // namespace
