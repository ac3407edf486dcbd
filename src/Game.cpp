#include "Game.h"

#include "startup/Product.h"

#include <QApplication>

Game::Game(Desktop& desktop)
    : shared_(desktop), inicio_([this] { return std::make_unique<frmInicio>(shared_, *this); }),
      menu_([this] { return std::make_unique<frmMenu>(shared_.desktop, *this); }),
      solo_([this] { return std::make_unique<frmSolo>(shared_, *this); }),
      mate_([this] { return std::make_unique<frmMate>(shared_, *this); }), colores_([this] {
          return std::make_unique<frmColores>(
              shared_, [this](Match match) -> MatchWindow& { return loadMatch(match); },
              editByText_);
      }) {
    QApplication::setWindowIcon(appIcon());

    frmInicio& splash = inicio_.load();
    QObject::connect(&splash, &Form::unloaded, &splash, [this] {
        // Closed by the desktop before the hand-over: don't linger without a window.
        if (!menu_.isLoaded()) {
            endProgram();
        }
    });
    splash.Show();
}

void Game::endProgram() {
    // These can save, and the focus may still move before the event loop has stopped.
    colores_.discard();
    mate_.discard();
    solo_.discard();
    shared_.desktop.endProgram();
}

MatchWindow& Game::loadMatch(Match match) {
    if (match == Match::mate) {
        return mate_.load();
    }
    return solo_.load();
}
