#pragma once

#include "board/MatchWindow.h"
#include "platform/Form.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"
#include "startup/Module1.h"

#include <array>
#include <functional>

/// The colour window. It edits one element of the target match window, shows the colour as its own
/// background, and paints and stores each change at once.
///
/// The boxes and the scroll bars mirror each other, and `editByText` says which of them lead: only
/// their changes are acted on, whether the user or the program makes them. So a colour that is
/// filled in is applied once for each component that changes.
class frmColores : public Form {
public:
    /// Gives a match window, loading it hidden if need be.
    using MatchLoader = std::function<MatchWindow&(Match)>;

    /// `editByText` is the caller's, because it lasts from one opening to the next.
    frmColores(Module1& shared, MatchLoader loadMatch, bool& editByText);

    /// Shows the target's stored colour of the selected element.
    void iLoadColor();

private:
    void addScrollBars();
    void addBoxes();
    void addPalette();
    void addOptions();

    void onScrollBarChanged(std::size_t index);
    void onBoxChanged(std::size_t index);
    void pickFromPalette(Rgb color);
    void chooseElement(ColorElement element);

    /// Paints the target's element with the preview, and stores the colour of the boxes.
    void iChangeColor();

    /// `text` must not be a field of the settings, which the changes that this sets off overwrite.
    void fillBoxes(const ColorText& text);
    void alignScrollBars();
    [[nodiscard]] ColorText storedText() const;
    [[nodiscard]] int component(std::size_t index) const;
    [[nodiscard]] Rgb colorOfBoxes() const;

    Module1& shared_;
    MatchLoader loadMatch_;
    bool& editByText_;
    ColorElement element_ = ColorElement::elemFondo;

    // Red, green and blue.
    std::array<ScrollBar*, 3> HScroll{};
    std::array<TextBox*, 3> txtColor{};
};
