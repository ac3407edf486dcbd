#pragma once

#include "board/MatchControls.h"
#include "board/NameEditor.h"
#include "board/TTTBoard.h"
#include "platform/Form.h"
#include "startup/Module1.h"
#include "startup/Navigator.h"

#include <string>
#include <string_view>

/// All that the two match windows share: the game on the board, by mouse and by keys, the title,
/// the name editor, the automatic next game and the link to the colour window.
class MatchWindow : public Form {
public:
    void iPaintElement(ColorElement element, Rgb color) { controls_.iPaintElement(element, color); }

protected:
    /// The derived window finishes the load, by settling the names and calling showNames().
    MatchWindow(const MatchDesign& design, Module1& shared, Navigator& navigator);

    /// Who plays one side.
    struct Player {
        std::u16string& name;
        /// What the name editor puts in place of an empty name.
        std::u16string_view defaultName;
        /// Only a human's turn takes clicks and keys as moves, or lets the name be edited.
        bool human = true;
    };
    virtual Player player(Mark side) = 0;
    /// Whether cmdXtra(0) can be used as the board stands.
    [[nodiscard]] virtual bool firstCommandEnabled() const = 0;

    /// Places the mark of the side to move, if the board takes it.
    virtual void iTTT(Cell cell);
    /// Brings the window up to date after a mark was placed.
    virtual void iOk();
    virtual void NuevoJuego();

    /// Shows the name of the side to move in the title.
    void showTurn();
    void showNames();

    Module1& shared_;
    TTTBoard board_;
    MatchControls controls_;
    NameEditor editor_;

private:
    void connectBoard();
    void connectGameButton();
    void connectEditor();
    void startFirstGame();
    /// Brings the cells, lines, scores and buttons into step with the board.
    void showGame();
    void playIfHumanTurn(Cell cell);
    void becomeColorTarget();
    [[nodiscard]] bool autoPlay() const { return controls_.confGame->isChecked(); }
    [[nodiscard]] QString resultText() const;

    void onClick() override { becomeColorTarget(); }
    void onGotFocus() override { becomeColorTarget(); }
    bool onKeyPress(QChar character) override;

    Navigator& navigator_;
    Match match_;
    bool gameStarted_ = false;
};
