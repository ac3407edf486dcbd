/*
 * Turns edits of boxes, scroll bars and swatches into a colour that is painted on a match window
 * and saved. The leading control's handler updates its partner, sets the background from the boxes
 * and calls iChangeColor(). The partner's own signal then reaches a handler that returns at once,
 * because editByText_ names the other kind, so the two can't set each other off in a circle.
 */
#include "colors/frmColores.h"

#include "colors/BoxNumber.h"
#include "colors/Palette.h"
#include "platform/Buttons.h"
#include "platform/Figures.h"
#include "platform/Label.h"

#include <utility>

namespace {

constexpr std::array<Rgb, 3> primaries{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}};
constexpr Rgb rejectedBack{255, 128, 128};

// The step of 480 is 15 less than the height of 495, so neighbouring rows overlap by a border: row
// 0 spans 480 to 975 and row 1 starts at 960.
Place inRow(std::size_t index, Twips left, Twips width) {
    return {left, 480 + 480 * static_cast<int>(index), width, 495};
}

} // namespace

frmColores::frmColores(Module1& shared, MatchLoader loadMatch, bool& editByText)
    : Form("frmColores", "Cambio de Fondo", {3300, 2445, 5055, 3735}), shared_(shared),
      loadMatch_(std::move(loadMatch)), editByText_(editByText) {
    add<Label>("Label1", Place{120, 120, 2775, 375},
               "COLOR SELECCIONADO:", makeFont(Typeface::calibri, 14.25))
        ->setAlignment(Qt::AlignLeft);
    addScrollBars();
    addBoxes();
    // Each Shape is added after its Label and so lies on top of it as an outline.
    for (std::size_t index = 0; index < primaries.size(); ++index) {
        add<Label>(numberedName("Label", index + 2), inRow(index, 120, 495))
            ->fill(primaries.at(index));
        add<Shape>(numberedName("Shape", index + 1), inRow(index, 120, 495));
    }
    add<Line>("Line1", Point{120, 2040}, Point{4920, 2040});
    addPalette();
    addOptions();

    // Last, because filling the boxes can already run the handlers, which use both control arrays.
    iLoadColor();
}

void frmColores::addScrollBars() {
    for (std::size_t index = 0; index < HScroll.size(); ++index) {
        auto* bar = add<ScrollBar>(indexedName("HScroll", index), inRow(index, 600, 3495),
                                   maxComponent, maxComponent);
        connect(bar, &ScrollBar::gotFocus, this, [this] { editByText_ = false; });
        connect(bar, &ScrollBar::valueChanged, this, [this, index] { onScrollBarChanged(index); });
        HScroll.at(index) = bar;
    }
}

void frmColores::addBoxes() {
    for (std::size_t index = 0; index < txtColor.size(); ++index) {
        auto* box = add<TextBox>(indexedName("txtColor", index), inRow(index, 4080, 855),
                                 makeFont(Typeface::arial, 18), QString::number(maxComponent));
        connect(box, &TextBox::gotFocus, this, [this] { editByText_ = true; });
        connect(box, &TextBox::changed, this, [this, index] { onBoxChanged(index); });
        txtColor.at(index) = box;
    }
}

void frmColores::addPalette() {
    for (std::size_t index = 0; index < paletteColors.size(); ++index) {
        const auto column = static_cast<int>(index % 10);
        const auto row = static_cast<int>(index / 10);
        auto* swatch = add<Label>(indexedName("lblColor", index),
                                  Place{120 + 480 * column, 2160 + 480 * row, 495, 495});
        swatch->fill(paletteColors.at(index));
        swatch->setPressedLook(Label::PressedLook::border);
        connect(swatch, &Label::clicked, this,
                [this, swatch] { pickFromPalette(swatch->backColor()); });
    }
}

void frmColores::addOptions() {
    constexpr std::array captions{"Fondo", "Juego", "Linea"};
    for (std::size_t index = 0; index < colorElements.size(); ++index) {
        const ColorElement element = colorElements.at(index);
        auto* option =
            add<OptionButton>(numberedName("Option", index + 1),
                              Place{120 + 1620 * static_cast<int>(index), 3240, 1575, 375},
                              captions.at(index), makeFont(Typeface::calibri, 12));
        // Set before the signal is connected, or the initial selection would run chooseElement()
        // and overwrite the caller's editByText_.
        option->setChecked(element == element_);
        connect(option, &OptionButton::chosen, this, [this, element] { chooseElement(element); });
    }
}

void frmColores::iLoadColor() {
    fillBoxes(storedText());
    alignScrollBars();
    // Needed when the stored colour equals what the controls already show: no handler runs then,
    // and the background would stay unset.
    setBackColor(colorOfBoxes());
}

void frmColores::onScrollBarChanged(std::size_t index) {
    if (editByText_) {
        return;
    }
    txtColor.at(index)->assign(QString::number(HScroll.at(index)->value()));
    setBackColor(colorOfBoxes());
    iChangeColor();
}

void frmColores::onBoxChanged(std::size_t index) {
    if (!editByText_) {
        return;
    }
    TextBox& box = *txtColor.at(index);
    const auto accepted = boxComponent(box.text().toStdString());
    if (accepted) {
        // The bar keeps the last accepted value for component() to fall back on. Typing 256 digit
        // by digit moves it to 2, then 25; the rejected 256 leaves it at 25.
        HScroll.at(index)->setValue(*accepted);
        setBackColor(colorOfBoxes());
        iChangeColor();
    }
    setPaletteColor(box, QPalette::Base, accepted ? white : rejectedBack);
}

// The first iChangeColor() paints the picked colour but still stores the old one from the boxes.
// The refill then stores the new one: from white to black with the boxes leading, it passes
// through 0,255,255 and 0,0,255 to 0,0,0. With the bars leading, alignScrollBars() sets off the
// changes instead, after all the boxes are filled.
void frmColores::pickFromPalette(Rgb color) {
    setBackColor(color);
    iChangeColor();
    fillBoxes(toColorText(color));
    alignScrollBars();
}

void frmColores::chooseElement(ColorElement element) {
    // Before the refill, whose changes are painted and stored under element_. With the boxes
    // leading, they also move the bars and the background, so no other call is needed.
    element_ = element;
    editByText_ = true;
    fillBoxes(storedText());
}

void frmColores::iChangeColor() {
    const Match target = shared_.colorTarget();
    loadMatch_(target).iPaintElement(element_, backColor());
    shared_.settings.*colorField(target, element_) = toColorText(colorOfBoxes());
    shared_.iSaveConfig();
}

void frmColores::fillBoxes(const ColorText& text) {
    const auto parts = splitColorText(text);
    for (std::size_t index = 0; index < txtColor.size(); ++index) {
        txtColor.at(index)->assign(QString::fromUtf8(parts.at(index)));
    }
}

void frmColores::alignScrollBars() {
    for (std::size_t index = 0; index < HScroll.size(); ++index) {
        HScroll.at(index)->setValue(component(index));
    }
}

// Returned by value, so fillBoxes() goes on reading the full colour while its first changes
// overwrite the setting.
ColorText frmColores::storedText() const {
    return storedColorText(shared_.settings, shared_.colorTarget(), element_);
}

int frmColores::component(std::size_t index) const {
    // A rejected text stands for the last accepted value, which its scroll bar still has.
    return boxComponent(txtColor.at(index)->text().toStdString())
        .value_or(HScroll.at(index)->value());
}

Rgb frmColores::colorOfBoxes() const {
    return {component(0), component(1), component(2)};
}
