/*
 * Starts the built program under different environments and watches which display it turns to. A
 * local socket plays the part of the other service, and the outcome is whichever comes first, a
 * window on the virtual desktop or a connection to that socket.
 */
#include "desktop/GameOnScreen.h"

#include <QLocalServer>

#include <gtest/gtest.h>

namespace {

TEST(Start, WithoutADisplayItFailsWithOneSentence) {
    // The shell sends the error output to the standard output, where readAll() finds it. With exec
    // the program replaces the shell, so the status is its own. The empty environment names no
    // display.
    Program game("/bin/sh", {"-c", R"(exec "$0" 2>&1)", TICTACTOE_PROGRAM}, QProcessEnvironment());
    EXPECT_EQ(game.waitForStatus(), 1);
    EXPECT_EQ(game.readAll().toStdString(),
              "No se puede abrir la pantalla: el juego necesita un escritorio gráfico.\n");
}

TEST(Start, ItPrefersX11ToWaylandAndJoinsNoSession) {
    const VirtualDesktop desktop;
    // Stands in for a Wayland desktop or a session manager, only to notice who calls.
    const QString socket = desktop.home() + "/socket";
    const QString wayland = "WAYLAND_DISPLAY=" + socket;
    struct Case {
        QStringList variables;
        bool calls;
    };
    for (const auto& [variables, calls] : {Case{{wayland, "XDG_SESSION_TYPE=wayland"}, false},
                                           {{wayland, "QT_QPA_PLATFORM=missing"}, false},
                                           {{wayland, "QT_QPA_PLATFORM=wayland"}, true},
                                           {{wayland, "DISPLAY="}, true},
                                           {{"SESSION_MANAGER=unix/:" + socket}, false}}) {
        SCOPED_TRACE(variables.join(' ').toStdString());
        // The window of the previous round may linger and would pass for the new program's.
        waitUntil("an empty screen", [&] { return desktop.display().windows().empty(); });
        QLocalServer service;
        ASSERT_TRUE(service.listen(socket));

        const auto game = desktop.launch("env", variables + QStringList{TICTACTOE_PROGRAM});
        waitUntil("a window or a call", [&] {
            // Called without a timeout, this only polls, so the windows are looked at in each try
            // too.
            service.waitForNewConnection();
            return service.hasPendingConnections() || !desktop.display().windows().empty();
        });
        EXPECT_EQ(service.hasPendingConnections(), calls);
    }
}

} // namespace
