#pragma once

#include "board/TTTBoard.h"
#include "platform/Buttons.h"
#include "platform/Figures.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PopupMenu.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "startup/Settings.h"

#include <array>

/// Where the designs of the two match windows differ.
struct MatchDesign {
    Match match;
    const char* formName;
    Twips screenLeft;
    Place titlePlace;
    Twips lin6Top;
    const char* firstCommandCaption;
    /// The object names of the labels under the scores of X and of O.
    std::array<const char*, 2> nameLabels;
};

struct MatchLayout;

/// The controls of a match window, with their layouts and their colours. It handles no event.
class MatchControls {
public:
    /// Puts the controls on `form`, in the compact layout.
    MatchControls(Form& form, const MatchDesign& design);

    /// The client area's place on the screen, in the full layout.
    static Place clientArea(const MatchDesign& design);

    /// Grows the window to show the board.
    void setFullLayout();
    void iPaintElement(ColorElement element, Rgb color);
    /// Shows the board's marks, winning lines and scores.
    void showBoard(const TTTBoard& board);
    void setHintsVisible(bool visible);

    Label* lblTurn;
    TextBox* txtEdit;
    /// By cell, less one.
    std::array<Label*, allCells.size()> lblTTT;
    CommandButton* cmdGame;
    std::array<Label*, 2> cmdXtra;
    Label* lblClear;
    /// Of X, then of O.
    std::array<Label*, 2> nameLabels;
    PopupMenu* mnuConf;
    QAction* confGame;
    Timer* tmrAuto;

private:
    void addBoard(const MatchDesign& design);
    void addScoreboard(const MatchDesign& design);
    void addTitle(const MatchDesign& design);
    void addGameButton();
    void applyLayout(const MatchLayout& layout);

    Form& form_;

    std::array<Label*, allCells.size()> lblNum;
    std::array<Line*, 4> gridLines; ///< Line1 to Line4.
    std::array<Line*, boardLines.size()> lin;
    Label* lblX;
    Label* lblO;
    Line* lnDiv;
    Shape* shpTitle;
    Shape* shpCuadro1; ///< Frames the commands.
    Shape* shpCuadro2; ///< Frames the scores.
    Shape* shpCuadro3; ///< Frames the names.
};
