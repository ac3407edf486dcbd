#include "platform/FixedSize.h"

#include <QWidget>
#include <QWindow>

namespace {

/// On native Wayland the title bar is Qt's, and has a maximise button whatever the flags say.
/// Weston grants the request, then disconnects the program for not filling the screen. Only
/// hiding the window takes the request back.
void withdrawMaximiseRequest(QWidget& window, Qt::WindowState newState) {
    // The widget knows only of a state that the desktop has imposed, and would impose again.
    const bool requested = newState == Qt::WindowMaximized && !window.isMaximized();
    if (requested && window.isVisible()) {
        window.hide();
        window.windowHandle()->setWindowState(Qt::WindowNoState);
        window.show();
    }
}

} // namespace

void showAtFixedSize(QWidget& window) {
    const bool firstTime = window.windowHandle() == nullptr;
    window.showNormal();
    if (firstTime) {
        // Queued, as hiding destroys the title bar, which is inside its own handler now.
        QObject::connect(
            window.windowHandle(), &QWindow::windowStateChanged, &window,
            [&window](Qt::WindowState state) { withdrawMaximiseRequest(window, state); },
            Qt::QueuedConnection);
    }
}
