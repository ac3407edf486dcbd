#include "Game.h"
#include "platform/Application.h"
#include "platform/SystemDesktop.h"

int main(int argc, char** argv) {
    const auto application = startApplication(argc, argv);
    SystemDesktop desktop;
    Game game(desktop);
    return QApplication::exec();
}
