#pragma once

#include "support/GameTest.h"

/// Helpers for the tests that work the colour window.
class ColorWindowTest : public GameTest {
protected:
    static Form& colores() { return *findForm("frmColores"); }
    static ScrollBar& bar(std::size_t index) {
        return control<ScrollBar>(findForm("frmColores"), indexedName("HScroll", index));
    }
    static TextBox& box(std::size_t index) {
        return control<TextBox>(findForm("frmColores"), indexedName("txtColor", index));
    }
    static Label& swatch(std::size_t index) {
        return control(findForm("frmColores"), indexedName("lblColor", index));
    }
    static OptionButton& option(ColorElement element) {
        const auto number = static_cast<std::size_t>(element) + 1;
        return control<OptionButton>(findForm("frmColores"), numberedName("Option", number));
    }

    /// Replaces the box's text in one edit.
    static void enter(std::size_t index, const QString& text) {
        click(box(index));
        press(Qt::Key_A, Qt::ControlModifier);
        text.isEmpty() ? press(Qt::Key_Delete) : paste(text);
    }

    /// The colour that an element of a loaded match window has now.
    static Rgb painted(Match match, ColorElement element) {
        const Form* form = findMatch(match);
        if (element == ColorElement::elemFondo) {
            return form->backColor();
        }
        return control<Line>(form, element == ColorElement::elemJuego ? "Line1" : "lin1").color();
    }
};
