/*
 * Builds the controls of a match window and switches them between a compact layout without the
 * board and a full one with it. The constructor creates them at their full positions and then
 * applies `compact`; setFullLayout() moves them back. After that, showBoard() copies the state of
 * a TTTBoard to the labels and lines, and iPaintElement() recolours them by group. Positions are
 * in twips within the client area, and toPixels() converts them where Qt wants pixels.
 */
#include "board/MatchControls.h"

using namespace std::chrono_literals;

// Holds only what differs between the two layouts; a control not covered here stays where it was
// created.
struct MatchLayout {
    Twips clientHeight;
    Twips buttonTop;
    Twips scoresTop;
    Twips namesTop;
    Point dividerTop;
    Point dividerBottom;
    bool boardVisible;
};

namespace {

// The height leaves a margin of 120 below the names: 2280 + 375 + 120 = 2775. The full layout
// keeps the same sum: 6240 + 375 + 120 = 6735.
constexpr MatchLayout compact{
    .clientHeight = 2775,
    .buttonTop = 960,
    .scoresTop = 1560,
    .namesTop = 2280,
    .dividerTop = {2280, 1560},
    .dividerBottom = {2280, 2640},
    .boardVisible = false,
};

constexpr MatchLayout full{
    .clientHeight = 6735,
    .buttonTop = 4680,
    .scoresTop = 5520,
    .namesTop = 6240,
    .dividerTop = {2280, 5280},
    .dividerBottom = {2280, 6600},
    .boardVisible = true,
};

// Shared by the title's frame and the name editor, so the open editor covers the title exactly.
constexpr Place titleFrame{120, 120, 4335, 735};

struct Ends {
    Point from;
    Point to;
};

QFont calibri(double points) {
    return makeFont(Typeface::calibri, points);
}

/// A band across the window, within its margins.
Place band(Twips top, Twips height) {
    // 120 on either side of 4335 makes 4575, the width that clientArea() gives the window.
    return {120, top, 4335, height};
}

/// The left (0) or right (1) half of a band.
Place halfBand(std::size_t half, Twips top, Twips height) {
    // The halves overlap by 15 twips, one pixel at 96 dpi: the left one ends at 2295 and the right
    // one starts at 2280, where the divider runs. The right one ends at 4455, like a full band.
    return {half == 0 ? 120 : 2280, top, 2175, height};
}

// Cell 6 has index 5, so column 2 and row 1: left 120 + 2880 = 3000, top 960 + 1200 = 2160. Each
// cell is 15 larger than the step to the next, so neighbours share an edge.
Place cellPlace(Cell cell) {
    const int index = static_cast<int>(cell) - 1;
    return {120 + 1440 * (index % 3), 960 + 1200 * (index / 3), 1455, 1215};
}

void setTop(QWidget& control, Twips top) {
    control.move(control.x(), toPixels(top));
}

const char* captionOf(Mark mark) {
    if (mark == Mark::none) {
        return "";
    }
    return mark == Mark::X ? "X" : "O";
}

} // namespace

MatchControls::MatchControls(Form& form, const MatchDesign& design) : form_(form) {
    // From back to front.
    addBoard(design);
    addScoreboard(design);
    addTitle(design);
    addGameButton();
    // Must come last, as it touches controls made by all the steps above.
    applyLayout(compact);
}

// Static, because the window needs its area for the Form base, before its MatchControls exists.
Place MatchControls::clientArea(const MatchDesign& design) {
    return {design.screenLeft, 2475, 4575, full.clientHeight};
}

void MatchControls::setFullLayout() {
    applyLayout(full);
}

void MatchControls::addBoard(const MatchDesign& design) {
    for (const Cell cell : allCells) {
        // The hint sits in the cell's upper right corner: 1200 + 255 = 1455, the cell's width.
        // Hints are added before the cell labels, which therefore lie over them and get the
        // clicks.
        const Place place = cellPlace(cell);
        lblNum.at(cell - 1) = form_.add<Label>(
            indexedName("lblNum", cell - 1), Place{place.left + 1200, place.top, 255, 255},
            QString::number(cell), makeFont(Typeface::arial, 12));
    }
    setHintsVisible(false);

    for (const Cell cell : allCells) {
        auto* label = form_.add<Label>(indexedName("lblTTT", cell), cellPlace(cell), "",
                                       makeFont(Typeface::centuryGothic, 45));
        label->setPressedLook(Label::PressedLook::border);
        lblTTT.at(cell - 1) = label;
    }

    constexpr std::array<Ends, 4> grid{{
        {{1560, 960}, {1560, 4560}},
        {{3000, 960}, {3000, 4560}},
        {{120, 2160}, {4440, 2160}},
        {{120, 3360}, {4440, 3360}},
    }};
    for (std::size_t index = 0; const auto& [from, to] : grid) {
        gridLines.at(index) = form_.add<Line>(numberedName("Line", index + 1), from, to, 2);
        ++index;
    }

    // Must keep the order of `boardLines`, since showBoard() pairs the two by index. Index 5, for
    // example, is cells 3, 6 and 9, drawn down the third column at x = 3720.
    const std::array<Ends, boardLines.size()> wins{{
        {{240, 1560}, {4320, 1560}},
        {{240, 2760}, {4320, 2760}},
        {{240, 3960}, {4320, 3960}},
        {{840, 1080}, {840, 4440}},
        {{2280, 1080}, {2280, 4440}},
        {{3720, design.lin6Top}, {3720, 4440}},
        {{240, 1080}, {4320, 4440}},
        {{4320, 1080}, {240, 4440}},
    }};
    for (std::size_t index = 0; const auto& [from, to] : wins) {
        lin.at(index) = form_.add<Line>(numberedName("lin", index + 1), from, to, 4);
        lin.at(index)->hide();
        ++index;
    }
}

void MatchControls::addScoreboard(const MatchDesign& design) {
    const std::array commands{design.firstCommandCaption, "Colores"};
    for (std::size_t half = 0; half < 2; ++half) {
        // The commands, their frame and lblClear are never moved by applyLayout(). At 5280 and
        // below they lie past the compact height of 2775, so they come into sight only when the
        // window grows.
        auto* command = form_.add<Label>(indexedName("cmdXtra", half), halfBand(half, 5280, 255),
                                         commands.at(half), calibri(9.75));
        command->fill(buttonFace);
        command->setPressedLook(Label::PressedLook::border);
        cmdXtra.at(half) = command;
        nameLabels.at(half) = form_.add<Label>(
            design.nameLabels.at(half), halfBand(half, full.namesTop, 375), "", calibri(14.25));
    }
    lblX = form_.add<Label>("lblX", halfBand(0, full.scoresTop, 735), "0", calibri(30));
    lblO = form_.add<Label>("lblO", halfBand(1, full.scoresTop, 735), "0", calibri(30));

    // Added after lblO, whose right end it covers, so that it is in front and gets the clicks
    // there.
    lblClear =
        form_.add<Label>("lblClear", Place{4080, full.scoresTop, 375, 375}, "x", calibri(12));
    lblClear->setBackColor({255, 0, 0});
    lblClear->setPressedLook(Label::PressedLook::borderAndBack);
    lblClear->setToolTip(" Borrar puntuaciones ");

    shpCuadro1 = form_.add<Shape>("shpCuadro1", band(5280, 255));
    shpCuadro2 = form_.add<Shape>("shpCuadro2", band(full.scoresTop, 735));
    shpCuadro3 = form_.add<Shape>("shpCuadro3", band(full.namesTop, 375));
    lnDiv = form_.add<Line>("lnDiv", full.dividerTop, full.dividerBottom);
}

void MatchControls::addTitle(const MatchDesign& design) {
    lblTurn = form_.add<Label>("lblTurn", design.titlePlace, "¡BIENVENIDO!", calibri(27.75));
    lblTurn->fill(buttonFace);
    lblTurn->setPressedLook(Label::PressedLook::border);
    shpTitle = form_.add<Shape>("shpTitle", titleFrame);

    txtEdit = form_.add<TextBox>("txtEdit", titleFrame, calibri(27.75));
    setPaletteColor(*txtEdit, QPalette::Base, buttonFace);
    txtEdit->hide();
}

void MatchControls::addGameButton() {
    cmdGame =
        form_.add<CommandButton>("cmdGame", band(full.buttonTop, 495), "JUGAR", calibri(14.25));
    mnuConf = form_.add<PopupMenu>("mnuConf", "Config");
    confGame = mnuConf->addItem("confGame", "Juego automático");
    confGame->setCheckable(true);
    // Only created here; MatchWindow starts it when a game ends and automatic play is on.
    tmrAuto = form_.add<Timer>("tmrAuto", 750ms);
}

void MatchControls::applyLayout(const MatchLayout& layout) {
    form_.setFixedHeight(toPixels(layout.clientHeight));
    setTop(*cmdGame, layout.buttonTop);
    setTop(*lblX, layout.scoresTop);
    setTop(*lblO, layout.scoresTop);
    shpCuadro2->setTop(layout.scoresTop);
    for (Label* label : nameLabels) {
        setTop(*label, layout.namesTop);
    }
    shpCuadro3->setTop(layout.namesTop);
    lnDiv->setEnds(layout.dividerTop, layout.dividerBottom);
    // The compact layout puts cmdGame at 960, the top of the first row of cells, so the board has
    // to be hidden there. The winning lines are left to showBoard().
    for (Line* line : gridLines) {
        line->setVisible(layout.boardVisible);
    }
    for (Label* label : lblTTT) {
        label->setVisible(layout.boardVisible);
    }
}

// The grid belongs to elemJuego, while elemLinea means the winning lines alone. The title's text,
// the hints and the command captions keep their colours whatever the element.
void MatchControls::iPaintElement(ColorElement element, Rgb color) {
    const auto paintFigures = [color](const auto& figures) {
        for (Figure* figure : figures) {
            figure->setColor(color);
        }
    };
    const auto paintTexts = [color](const auto& labels) {
        for (Label* label : labels) {
            label->setForeColor(color);
        }
    };

    switch (element) {
    case ColorElement::elemFondo:
        form_.setBackColor(color);
        break;
    case ColorElement::elemJuego:
        paintFigures(gridLines);
        lnDiv->setColor(color);
        paintFigures(std::array{shpCuadro1, shpCuadro2, shpCuadro3, shpTitle});
        paintTexts(std::array{lblX, lblO});
        paintTexts(nameLabels);
        paintTexts(lblTTT);
        lblClear->setForeColor(color);
        break;
    case ColorElement::elemLinea:
        paintFigures(lin);
        break;
    }
}

// Redraws everything from the board instead of tracking changes, so it serves equally after a
// move, a new game or cleared scores. Empty cells get an empty caption, and lines outside the
// winning set are hidden.
void MatchControls::showBoard(const TTTBoard& board) {
    for (const Cell cell : allCells) {
        lblTTT.at(cell - 1)->setText(captionOf(board.markAt(cell)));
    }
    for (std::size_t index = 0; index < lin.size(); ++index) {
        lin.at(index)->setVisible(board.winningLines()[index]);
    }
    lblX->setNum(board.score(Mark::X));
    lblO->setNum(board.score(Mark::O));
}

void MatchControls::setHintsVisible(bool visible) {
    for (Label* hint : lblNum) {
        hint->setVisible(visible);
    }
}
