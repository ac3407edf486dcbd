/*
 * Plays the built program as a person would, through xdotool's mouse and keyboard on a virtual
 * desktop, and judges it by photographs of the screen and the bytes of the settings file. The game
 * runs in its own process, so each action is followed by a wait for its visible effect. The steps
 * build on each other: a finished game decides who opens the next one, and the colour window
 * paints the match it was opened from.
 */
#include "desktop/GameOnScreen.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr QColor winningRed(237, 28, 36);
constexpr QColor skyBlue(0, 128, 255);

/// Reads the board off one photograph of a match window in its default colours.
struct BoardPhoto {
    /// Whether that colour shows across the middle of the cell.
    [[nodiscard]] bool shows(int cell, QColor color) const {
        // Scans 60 pixels along the cell's middle row, from 30 left of the centre to 29 right of
        // it, because a mark need not touch the centre itself.
        for (int offset = -30; offset < 30; ++offset) {
            if (image.pixelColor(cellCentre(cell) + QPoint(offset, 0)) == color) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] bool taken(int cell) const {
        // The marks of a winning line turn red, so either ink means that the cell is taken.
        return shows(cell, defaultInk) || shows(cell, winningRed);
    }

    [[nodiscard]] auto marks() const {
        return std::ranges::count_if(cells, [this](int cell) { return taken(cell); });
    }

    [[nodiscard]] int firstFreeCell() const {
        // Needs at least one free cell, since the result of the search is dereferenced unchecked.
        // The caller asks gameOver() first.
        return *std::ranges::find_if(cells, [this](int cell) { return !taken(cell); });
    }

    [[nodiscard]] bool won() const {
        return std::ranges::any_of(cells, [this](int cell) { return shows(cell, winningRed); });
    }

    [[nodiscard]] bool gameOver() const { return won() || marks() == 9; }

    static constexpr std::array cells{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QImage image;
};

/// Drives the built program from outside, seeing only the screen and the settings file.
class Journey : public testing::Test {
protected:
    void startToMenu() {
        game_ = desktop_.launch(TICTACTOE_PROGRAM);
        waitUntil("the splash", [this] { return isShown(screen_, splashArea); });
        waitForActive(screen_, menuArea, "the menu");
        // The first window in the list is read next, and it must not be the splash.
        waitUntil("the splash to go", [this] { return !isShown(screen_, splashArea); });
        EXPECT_EQ(screen_.windows().at(0).title, "Menú - Tic Tac Toe Velmora");
    }

    void play(QRect match) {
        startMatch(screen_, match, [this](QPoint point) { click(point); });
    }

    void winATwoPlayerGame() {
        play(mateArea);
        // Each move is awaited: the window manager holds clicks back, so keys can overtake them.
        const auto awaitMark = [this](int cell) {
            waitUntil("a mark", [&] { return boardOf(mateArea).taken(cell); });
        };
        key("1"); // With no click first.
        awaitMark(1);
        // X takes 1, 2 and 3 while O takes 4 and 5. The moves mix number keys, clicks and the
        // keypad, so each way of playing is used.
        for (const int cell : {4, 2}) {
            click(mateArea.topLeft() + cellCentre(cell));
            awaitMark(cell);
        }
        key("KP_5");
        // No wait is needed between these two, as both are keys and arrive in order.
        key("3");
        waitUntil("the winning line", [this] { return boardOf(mateArea).won(); });
    }

    void renameSecondPlayer() {
        // Counts on the two-player game having just been won by X: the title then opens player 2's
        // name, whose line in the file goes empty first.
        click(mateArea.topLeft() + title);
        waitForLine("the default name to make way", "Jugador 1\r\n\r\n");
        desktop_.run("xdotool", {"key", "dead_acute", "I", "ntilde", "i", "g", "o", "space",
                                 "EuroSign", "Return"});
        waitForLine("the typed name", "\r\n\xCD\xF1igo \x80\r\n");
    }

    void playTheComputerToTheEnd() {
        play(soloArea);
        while (!boardOf(soloArea).gameOver()) {
            const int cell = boardOf(soloArea).firstFreeCell();
            // Again and again, since the board's cover lifts a moment after the computer's mark.
            waitUntil("the human's mark", [&] {
                click(soloArea.topLeft() + cellCentre(cell));
                return boardOf(soloArea).taken(cell);
            });
            waitUntil("the computer's mark", [this] {
                const BoardPhoto board = boardOf(soloArea);
                // The human opens this game, so the count is odd after the human's mark and even
                // after the reply. A game can also end on the human's mark, and then no reply
                // comes.
                return board.gameOver() || board.marks() % 2 == 0;
            });
        }
    }

    void chooseExperto() {
        click(soloArea.topLeft() + nuevaPartida);
        // The game before was played to its end, so the opener changes and the computer moves
        // first. One mark means that its move is done.
        waitUntil("the computer to open the next game",
                  [this] { return boardOf(soloArea).marks() == 1; });
        // Button 3 is the right one, which brings up the menu of levels.
        click(soloArea.topLeft() + firstCommand, 3);
        waitUntil("the level menu", [this] { return !screen_.popups().empty(); });
        // The point lies just above the popup's lower edge, on its last entry.
        click(screen_.popups().at(0).area.bottomLeft() + QPoint(40, -10));
        waitForLine("the level", "\r\n0\r\n");
    }

    void paintSoloBlue() {
        click(soloArea.topLeft() + coloresCommand);
        waitForActive(screen_, coloresArea, "the colour window");
        click(swatchCentre(7));
        waitForColor(soloArea.topLeft() + background, skyBlue, "the new background");
    }

    int quitWithYes() {
        // A click near the corner brings the menu to the front without touching its options, so
        // that Alt+F4 goes to it.
        click(menuArea.topLeft() + QPoint(4, 4));
        waitForActive(screen_, menuArea, "the menu");
        key("alt+F4");
        waitUntil("the question", [this] {
            // Any active window whose area is not the menu's is taken for the question.
            return std::ranges::any_of(screen_.windows(), [](const XWindow& window) {
                return window.active && window.area != menuArea;
            });
        });
        key("Return");
        return game_->waitForStatus();
    }

    void waitForLine(const std::string& what, const std::string& bytes) const {
        // The file is written by another process, so it is read afresh at each try. Line breaks in
        // the searched bytes tie a value to a whole line.
        waitUntil(what, [&] { return readBytes(settingsPath_).find(bytes) != std::string::npos; });
    }

    void waitForColor(QPoint point, QColor color, const std::string& what) const {
        waitUntil(what, [&] { return screen_.pixel(point) == color; });
    }

    // The order of these members matters. The display and the path are taken from the desktop, so
    // it is built first, and the program, declared last, is destroyed before the desktop it runs
    // on.
    VirtualDesktop desktop_;
    const XDisplay& screen_ = desktop_.display();
    const std::filesystem::path settingsPath_ =
        desktop_.home().toStdString() + "/.config/TicTacToe.txt";

private:
    void click(QPoint point, int button = 1) const {
        desktop_.run("xdotool", {"mousemove", QString::number(point.x()),
                                 QString::number(point.y()), "click", QString::number(button)});
    }

    void key(const QString& name) const { desktop_.run("xdotool", {"key", name}); }

    [[nodiscard]] BoardPhoto boardOf(QRect match) const { return {screen_.photograph(match)}; }

    std::unique_ptr<Program> game_;
};

TEST_F(Journey, ANewPlayerPlaysChangesEverythingAndFindsItKept) {
    startToMenu();
    // Merely starting the program must not create the file.
    EXPECT_FALSE(std::filesystem::exists(settingsPath_));
    winATwoPlayerGame();
    renameSecondPlayer();
    playTheComputerToTheEnd();
    chooseExperto();
    paintSoloBlue();
    EXPECT_EQ(quitWithYes(), 0);

    // Each value ends with CR LF: six colours, the two names and the level. The journey set the
    // first colour, the second name and the level.
    const std::string kept = "0-128-255\r\n250-250-250\r\n10-10-10\r\n10-10-10\r\n237-28-36\r\n"
                             "237-28-36\r\nJugador 1\r\n\xCD\xF1igo \x80\r\n0\r\n";
    EXPECT_EQ(readBytes(settingsPath_), kept);

    // Starting a match saves; with the file gone, it can only save what it read at its start.
    startToMenu();
    std::filesystem::remove(settingsPath_);
    play(soloArea);
    waitForColor(soloArea.topLeft() + background, skyBlue, "the kept background");
    EXPECT_EQ(quitWithYes(), 0);
    EXPECT_EQ(readBytes(settingsPath_), kept);
}

} // namespace
