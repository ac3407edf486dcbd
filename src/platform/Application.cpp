#include "platform/Application.h"

#include "platform/Look.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

/// Stands in for Qt's own report of a missing display: a page of English and a core dump.
void reportStartFailure(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& /*message*/) {
    if (type == QtFatalMsg) {
        std::fputs("No se puede abrir la pantalla: el juego necesita un escritorio gráfico.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    argc = std::min(argc, 1); // The game has no options, so Qt is not to read any of its own.
    const QtMessageHandler usualHandler = qInstallMessageHandler(reportStartFailure);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);

    QApplication::setQuitOnLastWindowClosed(false); // The program says when it ends.
    applyLook();
    return application;
}
