/*
 * Starts a virtual X server, sets its keyboard layout and runs a window manager on it, each as a
 * child process that gets the same hand-built environment. The order in the constructor matters:
 * the server reports its display number, that number becomes DISPLAY, and only then can XDisplay,
 * setxkbmap and openbox connect. Slow steps are awaited by polling with waitUntil, and a step that
 * fails throws out of the constructor.
 */
#include "desktop/VirtualDesktop.h"

#include <QFile>

#include <csignal>
#include <stdexcept>
#include <thread>

#include <sys/prctl.h>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds patience = 2min;

} // namespace

void waitUntil(const std::string& what, const std::function<bool()>& condition,
               std::chrono::microseconds pause) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition is tested before the clock, so one that already holds returns without a sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain for " + what);
        }
        std::this_thread::sleep_for(pause);
    }
}

Program::Program(const QString& path, const QStringList& arguments,
                 const QProcessEnvironment& environment) {
    setProcessEnvironment(environment);
    // Errors show in the test's own output, while standard output stays readable here; the X
    // server's display number arrives that way.
    setProcessChannelMode(ForwardedErrorChannel);
    // Runs in the child between fork and exec and survives the exec, so the kernel ends the child
    // even if this process dies without running destructors.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(path, arguments);
    if (!waitForStarted(patience.count())) {
        throw std::runtime_error("cannot start " + path.toStdString());
    }
}

Program::~Program() {
    terminate(); // Gently, so that an X server removes its socket.
    // Waits for at most Qt's default of 30 seconds; after that QProcess's own destructor kills the
    // program.
    waitForFinished();
}

int Program::waitForStatus() {
    if (!waitForFinished(patience.count()) || exitStatus() != NormalExit) {
        throw std::runtime_error(program().toStdString() + ": " + errorString().toStdString());
    }
    return exitCode();
}

VirtualDesktop::VirtualDesktop() {
    environment_.insert("PATH", qEnvironmentVariable("PATH"));
    environment_.insert("HOME", home_.path());
    environment_.insert("XDG_RUNTIME_DIR", runtime_.path());
    environment_.insert("LANG", "C.UTF-8");
    // Or each program would start a message bus of its own, and leave it running.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Qt 6.8 leaks its question to the desktop portal when there is no bus to answer it.
    environment_.insert("QT_NO_XDG_DESKTOP_PORTAL", "1");

    const QString screen = QString("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    server_ = launch("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", screen});
    waitUntil("the X server", [this] {
        // A zero timeout only collects what has already arrived. Asking for a whole line then
        // keeps a half-written number from being used.
        server_->waitForReadyRead(0);
        return server_->canReadLine();
    });
    // The server writes a bare number and a newline, so "99\n" becomes ":99".
    const QString name = ':' + server_->readLine().trimmed();
    environment_.insert("DISPLAY", name);
    display_ = std::make_unique<XDisplay>(name);
    run("setxkbmap", {"es"});

    const QString readyFlag = runtime_.filePath("ready");
    // The flag lies in a fresh temporary folder, so it can only come from this openbox, which runs
    // the command once it has started.
    windowManager_ = launch("openbox", {"--sm-disable", "--startup", "touch " + readyFlag});
    waitUntil("the window manager", [&] { return QFile::exists(readyFlag); });
}

std::unique_ptr<Program> VirtualDesktop::launch(const QString& path,
                                                const QStringList& arguments) const {
    return std::make_unique<Program>(path, arguments, environment_);
}

void VirtualDesktop::run(const QString& path, const QStringList& arguments) const {
    // The temporary Program lives until the comparison is done, so its destructor finds the
    // program already ended.
    if (launch(path, arguments)->waitForStatus() != 0) {
        throw std::runtime_error((path + ' ' + arguments.join(' ') + " failed").toStdString());
    }
}
