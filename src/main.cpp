/*
 * Creates the Qt application first, as widgets require one, then runs the game's event loop.
 */
#include "Game.h"
#include "platform/Application.h"
#include "platform/SystemDesktop.h"

int main(int /*argc*/, char** argv) {
    const auto application = startApplication(argv[0]);
    SystemDesktop desktop;
    Game game(desktop);
    return QApplication::exec();
}
