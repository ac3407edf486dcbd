#include "platform/Application.h"

#include "platform/Look.h"

#include <array>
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

/// Qt takes the first of these that loads. X11, if only as Xwayland, comes before native Wayland,
/// where a program can neither place nor raise its windows.
QByteArray platformsToTry() {
    QByteArrayList platforms{qgetenv("QT_QPA_PLATFORM"), "xcb"};
    // Tried without a desktop, Wayland's library prints a complaint of its own.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        platforms.append("wayland");
    }
    platforms.removeAll("");
    return platforms.join(';');
}

} // namespace

std::unique_ptr<QApplication> startApplication(const char* programName) {
    // Qt gets this command line in place of the user's, and refers to it until the end. The
    // platforms are not put in the environment, which the browser inherits.
    static QByteArray program = programName;
    static QByteArray option = "-platform";
    static QByteArray platforms = platformsToTry();
    static std::array<char*, 4> argv{program.data(), option.data(), platforms.data(), nullptr};
    static int argc = argv.size() - 1;

    // At log-out a session manager would have every window asked to close, and wait for the answer.
    QApplication::setAttribute(Qt::AA_DisableSessionManager);

    const QtMessageHandler usualHandler = qInstallMessageHandler(reportStartFailure);
    auto application = std::make_unique<QApplication>(argc, argv.data());
    qInstallMessageHandler(usualHandler);

    QApplication::setQuitOnLastWindowClosed(false); // The program says when it ends.
    applyLook();
    return application;
}
