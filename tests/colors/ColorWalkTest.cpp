/*
 * Takes a long random walk through the colour window and both match windows, and after each step
 * compares what is painted with what is stored. The fixture keeps its own model of the game: the
 * window and the element being coloured, and the one field that the step may change. edit() and
 * moveAbout() must keep that model in step with the real windows, because checkColors() relies on
 * it.
 */
#include "colors/ColorWindowTest.h"
#include "support/Dice.h"

namespace {

constexpr std::array matches{Match::solo, Match::mate};

bool isShown(const Form* form) {
    return form != nullptr && form->isVisible();
}

class ColorWalk : public ColorWindowTest {
protected:
    /// Does one thing to the colour window, opening it first if need be.
    void edit() {
        if (!isShown(findForm("frmColores"))) {
            open(target_);
            if (cmdGame().text() == "JUGAR") {
                click(cmdGame());
            }
            click(get("cmdXtra(1)"));
            // Opening is a step of its own. The edited field stays null, so the check demands that
            // opening changed no colour.
            return;
        }
        constexpr std::array texts{"0", "255", "17", "007", "1.5", "254.5", "", "x", "300", "-1"};
        const std::size_t row = dice_.below(3U);
        const std::array<std::function<void()>, 6> edits{
            [&] { enter(row, dice_.pick(texts)); },
            [&] {
                click(box(row));
                type(QString::number(dice_.below(10)));
            },
            [&] { click(bar(row), Qt::LeftButton, QPoint(1 + dice_.below(230), 16)); },
            [&] { wheelDown(bar(row)); },
            [&] { click(swatch(dice_.below(20U))); },
            [&] { click(swatch(dice_.below(2U))); },
        };
        dice_.pick(edits)();
        // Names the one field allowed to differ. It may also stay the same, as after a refused
        // text such as "300".
        edited_ = colorField(target_, element_);
    }

    /// Does one thing that must leave every colour as it is.
    void moveAbout() {
        const bool coloresShown = isShown(findForm("frmColores"));
        const Match match = dice_.pick(matches);
        const int choice = dice_.below(6);
        // A choice whose window is not on show falls through to the last branch, so each step does
        // something.
        if (choice < 2 && coloresShown) {
            element_ = dice_.pick(colorElements);
            click(option(element_));
        } else if (choice == 2 && coloresShown) {
            closeWindow(colores());
            // When opened again, the colour window starts on the background, whatever was selected
            // before.
            element_ = ColorElement::elemFondo;
        } else if (choice == 3 && isShown(findMatch(match))) {
            closeWindow(*findMatch(match));
        } else {
            open(match);
            // Opening a match does not by itself make it the target; a click on its background
            // does.
            clickBackground(*window);
            target_ = match;
        }
    }

    void checkColors(const Settings& before) const {
        const Settings now = saved();
        for (const Match match : matches) {
            for (const ColorElement element : colorElements) {
                const ColorField field = colorField(match, element);
                EXPECT_TRUE(field == edited_ || now.*field == before.*field) << now.*field;
                // A window that is not loaded has nothing painted to compare.
                if (findMatch(match) != nullptr) {
                    EXPECT_EQ(toColorText(painted(match, element)), now.*field);
                }
            }
        }
        if (findForm("frmColores") != nullptr) {
            EXPECT_EQ(toColorText(colores().backColor()), now.*colorField(target_, element_));
        }
    }

    Dice dice_{1};
    Match target_ = Match::solo;
    ColorElement element_ = ColorElement::elemFondo;
    ColorField edited_ = nullptr;
};

TEST_F(ColorWalk, WhatIsPaintedIsWhatIsStoredAndOnlyTheEditedFieldChanges) {
    start();
    // Stops at the first failure, so that the trace names the step that caused it.
    for (int step = 0; step < 1500 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const Settings before = saved();
        edited_ = nullptr;
        dice_.below(3) == 0 ? moveAbout() : edit();
        checkColors(before);
    }
    // A field still at its default was perhaps not edited at all, and the walk would then have
    // shown little about it.
    for (const ColorField field : colorFields) {
        EXPECT_NE(saved().*field, Settings().*field) << "the walk never reached this field";
    }
}

} // namespace
