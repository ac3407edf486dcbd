/*
 * Drives the two-player window's name editor and name labels, then compares the captions, the
 * saved settings and the number of saves. A click on the title opens a text box for the player
 * whose turn it is, each accepted key is saved at once, and closing the box gives the keys back to
 * the board. The names are stored before the game starts, so each test begins from known settings.
 */
#include "support/GameTest.h"

#include <QApplication>
#include <QClipboard>

namespace {

class Names : public GameTest {
protected:
    void startWithNames(const std::u16string& first, const std::u16string& second) {
        startWith({.playerName1 = first, .playerName2 = second});
    }
    /// Opens the editor of the two-player window on player 1.
    void edit(const std::u16string& name) {
        startWithNames(name, u"Bea");
        play(Match::mate);
        // X opens a first match and is player 1, so the title stands for that name here.
        click(get("lblTurn"));
    }
    /// The title and the two name labels.
    [[nodiscard]] QString shown() const {
        return caption("lblTurn") + '|' + caption("lblName1") + '|' + caption("lblName2");
    }
};

TEST_F(Names, EachKeyIsShownAndSavedAndSurvivesARestart) {
    edit(u"Jugador 1");
    // A default name makes way as the editor opens, so typing starts from nothing.
    EXPECT_EQ(shown(), "||Bea");
    const int saves = desktop.saves;
    type("Iñigo €5");
    EXPECT_EQ(desktop.saves, saves + 8);
    press(Qt::Key_Return);
    EXPECT_FALSE(txtEdit().isVisible());
    // The 5 typed into the name must not have played cell 5 as well.
    EXPECT_EQ(board(), ".........");
    type("5");
    EXPECT_EQ(board(), "....X....") << "the keys go back to the board";

    start();
    play(Match::mate);
    EXPECT_EQ(shown(), "Iñigo €5|Iñigo €5|Bea");
}

TEST_F(Names, HoweverAnEmptyEditorClosesItsOwnPlayerGetsTheDefaultName) {
    struct Case {
        std::function<void()> close;
        const char* shown;
    };
    const std::vector<Case> cases{
        {[] { press(Qt::Key_Enter); }, "Jugador 2|Ana|Jugador 2"},
        {[] { press(Qt::Key_Tab); }, "Jugador 2|Ana|Jugador 2"},
        {[] { activate(*findForm("frmMenu")); }, "Jugador 2|Ana|Jugador 2"},
        {[] {
             closeWindow(*findForm("frmMenu"));
             answer("No");
         },
         "Jugador 2|Ana|Jugador 2"},
        {[this] { click(cell(1)); }, "Jugador 2|Ana|Jugador 2"},
        {[this] { click(cell(8)); }, "Ana|Ana|Jugador 2"},
        {[this] { click(cell(6)); }, "¡VICTORIA!|Ana|Jugador 2"},
        {[this] { click(cmdGame()); }, "Ana|Ana|Jugador 2"},
        {[this] { click(get("lblName1")); }, "Ana|Jugador 2|Ana"},
        {[this] {
             closeWindow(*window);
             open(Match::mate);
         },
         "¡BIENVENIDO!|Ana|Jugador 2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        startWithNames(u"Ana", u"Bea");
        play(Match::mate);
        // X now holds 1, 2 and 9, O holds 4 and 5, and player 2 is to move. So among the cases
        // cell 1 is taken and changes nothing, cell 8 passes the turn to Ana, and cell 6 completes
        // 4-5-6 and wins.
        type("14259");
        click(get("lblTurn"));
        // Erases the name. The empty text is saved while the editor is still open, so it is the
        // closing that has to bring the default back.
        doubleClick(txtEdit());
        ASSERT_EQ(saved().playerName2, u"");

        each.close();
        EXPECT_FALSE(txtEdit().isVisible());
        EXPECT_EQ(shown(), each.shown);
        // Comparing the whole settings also shows that the swap case leaves Ana stored as player
        // 1.
        EXPECT_EQ(saved(), Settings({.playerName1 = u"Ana"}));
    }
}

TEST_F(Names, TheEditorKeepsToItsPlayerWhenTheTurnChanges) {
    edit(u"Ana");
    click(get("cmdXtra(0)"));
    // The title has passed to Bea, yet these letters still go to the end of Ana's name.
    type("is");
    press(Qt::Key_Return);
    EXPECT_EQ(shown(), "Bea|Anais|Bea");
}

TEST_F(Names, ADoubleClickOnTheTitleErasesNothing) {
    startWithNames(u"Ana", u"Bea");
    play(Match::mate);
    doubleClick(get("lblTurn"));
    type("!");
    EXPECT_EQ(saved().playerName1, u"Ana!");
}

TEST_F(Names, TheEditorLetsInOnlyWhatTheFileCanHoldUpToFifteenCharacters) {
    edit(u"AZ");
    press(Qt::Key_Left);
    // This lands between A and Z. The line break, the tab, ł and the emoji are dropped, which
    // leaves b, c and é.
    paste("b\r\nc\tł😀é");
    EXPECT_EQ(txtEdit().text(), "AbcéZ");
    // Five characters are there already, so ten of these thirteen fit, 0 to 9, and Z stays last.
    paste("0123456789xyz");
    const int saves = desktop.saves;
    type("w");
    EXPECT_EQ(desktop.saves, saves);
    press(Qt::Key_Backspace);
    // Backspace took the 9 and made room for one character. The refused ł does not use it up, so
    // the dash still fits.
    type("ł-");
    EXPECT_EQ(txtEdit().text(), "Abcé012345678-Z");
    EXPECT_EQ(saved().playerName1, u"Abcé012345678-Z");
}

TEST_F(Names, ALongerStoredNameIsNotCutButCannotGrow) {
    edit(u"Maximiliano de Habsburgo");
    type("s");
    EXPECT_EQ(saved().playerName1, u"Maximiliano de Habsburgo");
    // The name goes from 24 characters to 23, still over the limit, and is saved whole.
    press(Qt::Key_Backspace);
    EXPECT_EQ(saved().playerName1, u"Maximiliano de Habsburg");
}

TEST_F(Names, TheEditorStaysOpenUnderItsOwnMenu) {
    edit(u"Jugador 1");
    QApplication::clipboard()->setText("Eva");
    click(txtEdit(), Qt::RightButton);
    choose("Pegar");
    EXPECT_TRUE(txtEdit().isVisible());
    EXPECT_EQ(saved().playerName1, u"Eva");
}

TEST_F(Names, AClickOnEitherNameSwapsThemWithoutSaving) {
    startWithNames(u"Ana", u"¡BIENVENIDOS!");
    open(Match::mate);
    click(get("lblName2"));
    EXPECT_EQ(shown(), "¡BIENVENIDOS!|¡BIENVENIDOS!|Ana");
    click(get("lblName1"));
    EXPECT_EQ(shown(), "¡BIENVENIDOS!|¡BIENVENIDOS!|Ana") << "this one title blocks the swap";
    EXPECT_EQ(desktop.saves, 0);
}

TEST_F(Names, EachWindowsLoadSettlesTheFirstNameInMemoryOnly) {
    startWithNames(u"", u"Bea");
    open(Match::solo);
    EXPECT_EQ(caption("lblPlayer"), "Jugador");
    // The default that the other window has just settled must not carry over into this one.
    open(Match::mate);
    EXPECT_EQ(caption("lblName1"), "Jugador 1");
    EXPECT_EQ(desktop.saves, 0);
}

} // namespace
