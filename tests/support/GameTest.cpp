/*
 * Drives a whole Game through its windows: a step clicks controls or ticks timers, then looks up
 * the form that should now be loaded and keeps it in `window` for the next step. The desktop
 * outlives the Game, so the settings file carries over a restart.
 */
#include "support/GameTest.h"

#include "startup/SettingsFormat.h"
#include "support/TextFiles.h"

void GameTest::launch() {
    quit();
    desktop.ended = false;
    game_.emplace(desktop);
    settle();
    window = findForm("frmInicio");
}

void GameTest::start() {
    launch();
    tick("Timer2", 41);
    tick("Timer3");
    window = findForm("frmMenu");
}

void GameTest::startWith(const Settings& settings) {
    // Has to precede start(), which creates the Game that will find this file.
    writeBytes(desktop.settingsPath(), formatSettings(settings));
    start();
}

void GameTest::quit() {
    game_.reset();
    window = nullptr;
    settle();
}

void GameTest::open(Match match) {
    click(control(findForm("frmMenu"), match == Match::solo ? "cmdOption(0)" : "cmdOption(1)"));
    window = findMatch(match);
}

void GameTest::play(Match match) {
    open(match);
    click(cmdGame());
}

Settings GameTest::saved() const {
    return parseSettings(readBytes(desktop.settingsPath()));
}

QString GameTest::board() const {
    QString text;
    for (const Cell number : allCells) {
        // Pads an empty caption to a dot, while "X" stays "X".
        text += cell(number).text().leftJustified(1, '.');
    }
    return text;
}

void GameTest::toggleAutoPlay() const {
    click(cmdGame(), Qt::RightButton);
    choose("Juego automático");
}

Form* findMatch(Match match) {
    return findForm(match == Match::solo ? "frmSolo" : "frmMate");
}
