/*
 * Pins down the colour window save by save. Its three scroll bars and three text boxes hold the
 * same colour, and one group leads: with the bars leading, a load applies the whole colour at each
 * save, and with the boxes leading it goes one component at a time. Focus decides the lead, so
 * many tests click a box or reopen the window first. steps() records painted and stored colour at
 * each save, which makes the passing mixtures visible.
 */
#include "colors/ColorWindowTest.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace {

using enum ColorElement;
using testing::ElementsAre;
using testing::IsEmpty;

class ColorWindow : public ColorWindowTest {
protected:
    void SetUp() override {
        // One text has a number too many and loads as 1-2-3; the other is no colour at all and
        // loads as the default, 237-28-36.
        startWith({.colorFondoMate = "1-2-3-4", .colorLineaSolo = "damaged"});
        play(Match::solo);
        click(get("cmdXtra(1)"));
    }

    /// What is painted and what is stored at each save that `action` sets off.
    std::vector<std::string> steps(ColorElement element, const std::function<void()>& action,
                                   Match match = Match::solo) {
        std::vector<std::string> log;
        // Runs inside the save, so it catches states that the next component replaces at once.
        desktop.afterSave = [&] {
            log.push_back(toColorText(painted(match, element)) + ' ' +
                          saved().*colorField(match, element));
        };
        action();
        // The hook holds a reference to the local log, so it must be gone before this method
        // returns.
        desktop.afterSave = [] {};
        return log;
    }

    static Rgb backOf(const TextBox& textBox) {
        // Reads a drawn pixel just inside the box's corner, so the test sees what the player sees.
        return pixelAt(colores(), textBox.pos() + QPoint(4, 4));
    }
};

TEST_F(ColorWindow, APalettePickWhileTheBarsLead) {
    EXPECT_EQ(focusedName(), "HScroll(0)");
    // The first save finds the new colour painted but the old one still stored. By the three that
    // follow, both hold the whole colour. Picking the same swatch again saves just once.
    EXPECT_THAT(steps(elemFondo, [] { click(swatch(3)); }),
                ElementsAre("237-28-36 250-250-250", "237-28-36 237-28-36", "237-28-36 237-28-36",
                            "237-28-36 237-28-36"));
    EXPECT_THAT(steps(elemFondo, [] { click(swatch(3)); }), ElementsAre("237-28-36 237-28-36"));
}

TEST_F(ColorWindow, APalettePickWhileTheBoxesLead) {
    // Clicking a box gives the boxes the lead. The colour is then built from their texts, which
    // change in turn: 250-250-250 becomes 237-250-250, then 237-28-250, then 237-28-36.
    click(box(1));
    EXPECT_THAT(steps(elemFondo, [] { click(swatch(3)); }),
                ElementsAre("237-28-36 250-250-250", "237-250-250 237-250-250",
                            "237-28-250 237-28-250", "237-28-36 237-28-36"));
    EXPECT_EQ(bar(1).value(), 28);
    EXPECT_EQ(pixelAt(colores(), {3, 3}), Rgb({237, 28, 36}));
}

TEST_F(ColorWindow, ChoosingAnElementLoadsItOneComponentAtATime) {
    // The components not yet loaded are left over from the background, so the new element is
    // briefly painted and stored as 10-250-250.
    EXPECT_THAT(steps(elemJuego, [] { click(option(elemJuego)); }),
                ElementsAre("10-250-250 10-250-250", "10-10-250 10-10-250", "10-10-10 10-10-10"));
    EXPECT_THAT(steps(elemJuego, [] { click(option(elemJuego)); }), IsEmpty());
    // By key, and with a damaged text, which loads as the element's default.
    EXPECT_THAT(steps(elemLinea, [] { press(Qt::Key_Right); }),
                ElementsAre("237-10-10 237-10-10", "237-28-10 237-28-10", "237-28-36 237-28-36"));
}

TEST_F(ColorWindow, ItsLoadIsLedByWhatLedWhenItWasClosed) {
    const auto reopen = [this] {
        closeWindow(colores());
        click(get("cmdXtra(1)"));
    };
    // Choosing an option takes the lead from the bars, so the next load goes by components, and
    // those not yet loaded read 255.
    click(option(elemJuego));
    EXPECT_THAT(steps(elemFondo, reopen),
                ElementsAre("250-255-255 250-255-255", "250-250-255 250-250-255",
                            "250-250-250 250-250-250"));
    EXPECT_TRUE(option(elemFondo).isChecked());
    // The window opens with the focus on a bar, so this time the bars led when it closed, and each
    // save has the whole colour.
    EXPECT_EQ(steps(elemFondo, reopen), std::vector<std::string>(3, "250-250-250 250-250-250"));
}

TEST_F(ColorWindow, AChangeOfTargetLoadsThatWindowsColour) {
    // open() moves `window` on to the other match, so this one is kept by reference.
    Form& solo = *window;
    open(Match::mate);
    EXPECT_EQ(colores().backColor(), grey(250)) << "a control has the focus, not the window";
    click(get("lblX"));
    EXPECT_EQ(colores().backColor(), grey(250)) << "a label is not the background";

    EXPECT_EQ(steps(
                  elemFondo, [this] { clickBackground(*window); }, Match::mate),
              std::vector<std::string>(3, "1-2-3 1-2-3"));
    // With the boxes leading, the 2 and 3 of the old target show until their own components
    // arrive.
    click(box(0));
    EXPECT_THAT(steps(elemFondo, [&solo] { activate(solo); }),
                ElementsAre("250-2-3 250-2-3", "250-250-3 250-250-3", "250-250-250 250-250-250"));
}

TEST_F(ColorWindow, JugarMakesItsWindowTheTargetButATickInTheBackgroundDoesNot) {
    Form& solo = *window;
    play(Match::mate);
    EXPECT_EQ(colores().backColor(), Rgb({1, 2, 3}));
    type("1");
    toggleAutoPlay();
    // With the 1 already played, X completes 1-2-3 and the game is over, ready for the timer.
    type("4253");

    clickBackground(solo);
    activate(colores());
    tick("tmrAuto");
    // The check below means something only if the tick has taken effect.
    ASSERT_FALSE(cmdGame().isEnabled());
    EXPECT_EQ(colores().backColor(), grey(250));
}

TEST_F(ColorWindow, ColoresByItselfKeepsTheTarget) {
    Form& solo = *window;
    play(Match::mate);
    type("1");
    clickBackground(solo);
    // The button belongs to the two-player window, but the target stays the one whose background
    // was clicked last.
    click(get("cmdXtra(1)"));
    click(swatch(0));
    EXPECT_EQ(painted(Match::solo, elemFondo), black);
    EXPECT_EQ(painted(Match::mate, elemFondo), Rgb({1, 2, 3}));
}

TEST_F(ColorWindow, AWindowThatIsOnlyTouchedLoadsHidden) {
    closeWindow(*window);
    click(swatch(7));
    // Painting a closed match loads its window again, but must neither show it nor take the focus.
    ASSERT_NE(findMatch(Match::solo), nullptr);
    EXPECT_FALSE(findMatch(Match::solo)->isVisible());
    EXPECT_TRUE(colores().isActiveWindow());

    closeWindow(colores());
    play(Match::solo);
    EXPECT_EQ(pixelAt(*window, {3, 3}), Rgb({0, 128, 255}));
    // The same holds the other way round: starting a match loads the closed colour window without
    // showing it.
    ASSERT_NE(findForm("frmColores"), nullptr);
    EXPECT_FALSE(colores().isVisible());
    EXPECT_EQ(focusedName(), "frmSolo");
}

TEST_F(ColorWindow, ARejectedTextTurnsRedAndStandsForItsScrollBar) {
    // 12.5 rounds to the even 12, and the text stays as it was typed.
    EXPECT_THAT(steps(elemFondo, [] { enter(0, "12.5abc"); }),
                ElementsAre("12-250-250 12-250-250"));
    EXPECT_EQ(box(0).text(), "12.5abc");
    EXPECT_THAT(steps(elemFondo, [] { enter(0, "1E999"); }), IsEmpty());
    EXPECT_EQ(backOf(box(0)), Rgb({255, 128, 128}));
    // The empty text counts as 0, while the refused one in the first box gives way to its bar's
    // 12.
    EXPECT_THAT(steps(elemFondo, [] { enter(1, ""); }), ElementsAre("12-0-250 12-0-250"));

    click(bar(0));
    EXPECT_EQ(box(0).text(), "13");
    EXPECT_EQ(backOf(box(0)), Rgb({255, 128, 128})) << "only an edit of the box clears it";
    enter(0, "007");
    EXPECT_EQ(backOf(box(0)), white);
    EXPECT_EQ(saved().colorFondoSolo, "7-0-250");
}

TEST_F(ColorWindow, EveryGestureOnABarAppliesItsColourEvenWhileTheBoxesLead) {
    const std::vector<std::function<void()>> stepsDown{
        [] { click(bar(2), Qt::LeftButton, QPoint(5, 16)); },
        [] { click(bar(2)); },
        [] {
            bar(2).setFocus();
            press(Qt::Key_Left);
        },
        [] { wheelDown(bar(2)); },
        [] {
            // The wheel must work on the bar even while another window is active.
            activate(*findForm("frmMenu"));
            wheelDown(bar(2));
        },
    };
    for (const auto& gesture : stepsDown) {
        SCOPED_TRACE(&gesture - stepsDown.data());
        // Puts the bar back to 200 and gives the boxes the lead, so each gesture starts alike and
        // ends at 199.
        enter(2, "200");
        EXPECT_THAT(steps(elemFondo, gesture), ElementsAre("250-250-199 250-250-199"));
    }
}

TEST_F(ColorWindow, ADragAppliesOnceWhenItEnds) {
    const QPoint farLeft(2, 16);
    EXPECT_THAT(steps(elemFondo,
                      [&] {
                          mouseDown(bar(0), Qt::LeftButton, QPoint(200, 16));
                          hover(bar(0));
                          hover(bar(0), farLeft);
                      }),
                IsEmpty());
    // Nothing was saved while the button was held; the release applies the last place alone, which
    // is 0.
    EXPECT_THAT(steps(elemFondo, [&] { mouseUp(bar(0), Qt::LeftButton, farLeft); }),
                ElementsAre("0-250-250 0-250-250"));
}

TEST_F(ColorWindow, TabVisitsTheBarsTheBoxesAndTheSelectedOption) {
    QStringList visited;
    // Seven Tabs go once round and end where they began, with the options counting as one stop.
    for (int count = 0; count < 7; ++count) {
        press(Qt::Key_Tab);
        visited << focusedName();
    }
    EXPECT_EQ(visited.join(' '),
              "HScroll(1) HScroll(2) txtColor(0) txtColor(1) txtColor(2) Option1 HScroll(0)");
}

} // namespace
