/*
 * Lists, photographs and clicks windows through plain Xlib calls on one connection. windows() and
 * popups() gather ids in different ways, from the window manager's list and from the root's
 * children, and pass them to the same filter, visibleOf. The constructor replaces Xlib's error
 * handler, which is shared by the whole process, because the default one would exit when a listed
 * window has just vanished; calls therefore report failure by their results alone.
 */
#include "desktop/XDisplay.h"

#include <span>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

struct XDisplay::Connection {
    /// Empty if the window lacks the property, or has just gone.
    template <class Item>
    [[nodiscard]] std::vector<Item> property(Window window, const char* name) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        // The length counts 32-bit units, so at most 1024 window ids or 4096 bytes of title are
        // read. Xlib hands over 32-bit items as longs, which is why Item must be Window for ids
        // and char for text.
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &left, &data);
        // The count stays 0 if nothing was delivered, which makes the span and the copy empty.
        const std::span items(reinterpret_cast<const Item*>(data), count);
        std::vector<Item> copy(items.begin(), items.end());
        XFree(data);
        return copy;
    }

    [[nodiscard]] std::vector<XWindow> visibleOf(std::span<const Window> ids, bool popups) const {
        Window focused = None;
        int revertTo = 0;
        // Asked once for the whole list, so that at most one window is marked active.
        XGetInputFocus(display, &focused, &revertTo);

        std::vector<XWindow> windows;
        for (const Window id : ids) {
            XWindowAttributes state{};
            QPoint corner;
            Window child = None;
            // A window that has vanished yields 0 and is skipped before its state is read. The
            // last test keeps override-redirect windows for popups and the others for managed
            // windows.
            if (XGetWindowAttributes(display, id, &state) == 0 || state.map_state != IsViewable ||
                (state.override_redirect != 0) != popups) {
                continue;
            }
            // The attributes give a position relative to the parent, which may be a frame drawn by
            // the window manager. Translating the window's own origin to the root gives the place
            // on the screen.
            XTranslateCoordinates(display, id, root, 0, 0, &corner.rx(), &corner.ry(), &child);
            const auto title = property<char>(id, "_NET_WM_NAME");
            windows.push_back({{corner, QSize(state.width, state.height)},
                               QString::fromUtf8(title.data(), std::ssize(title)),
                               id == focused});
        }
        return windows;
    }

    Display* display;
    Window root;
};

XDisplay::XDisplay(const QString& name) {
    Display* display = XOpenDisplay(qPrintable(name));
    if (display == nullptr) {
        throw std::runtime_error("cannot open display " + name.toStdString());
    }
    // A window may vanish between being listed and being asked about.
    XSetErrorHandler([](Display* /*display*/, XErrorEvent* /*error*/) { return 0; });
    connection_ = std::make_unique<Connection>(Connection{display, XDefaultRootWindow(display)});
}

XDisplay::~XDisplay() {
    // The struct does not close the display itself. The destructor is defined here because
    // Connection is an incomplete type in the header.
    XCloseDisplay(connection_->display);
}

std::vector<XWindow> XDisplay::windows() const {
    const auto ids = connection_->property<Window>(connection_->root, "_NET_CLIENT_LIST");
    return connection_->visibleOf(ids, false);
}

std::vector<XWindow> XDisplay::popups() const {
    Window unused = None;
    Window* children = nullptr;
    unsigned count = 0;
    // Only direct children of the root are listed. Managed windows among them are dropped by
    // visibleOf, since they are not override-redirect.
    XQueryTree(connection_->display, connection_->root, &unused, &unused, &children, &count);
    auto windows = connection_->visibleOf({children, count}, true);
    XFree(children);
    // The window manager keeps a few of its own, of one pixel and off the screen.
    std::erase_if(windows, [](const XWindow& window) { return window.area.left() < 0; });
    return windows;
}

QImage XDisplay::photograph(QRect area) const {
    XImage* image = XGetImage(connection_->display, connection_->root, area.x(), area.y(),
                              static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("cannot read the screen");
    }
    // Borrows the X image's memory, with its own row length because rows may be padded.
    const QImage view(reinterpret_cast<const uchar*>(image->data), area.width(), area.height(),
                      image->bytes_per_line, QImage::Format_RGB32);
    // The change of format makes a deep copy, which must happen before the X image is destroyed.
    QImage copy = view.convertedTo(QImage::Format_RGB888);
    XDestroyImage(image);
    return copy;
}

QColor XDisplay::pixel(QPoint point) const {
    return photograph({point, QSize(1, 1)}).pixelColor(0, 0);
}

void XDisplay::click(QPoint point) const {
    // The pointer moves first because a button event carries no position. The last argument is a
    // delay, and CurrentTime is 0, so nothing is held back.
    XTestFakeMotionEvent(connection_->display, -1, point.x(), point.y(), CurrentTime);
    XTestFakeButtonEvent(connection_->display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(connection_->display, Button1, False, CurrentTime);
    // Sends the queued events without waiting for a reply.
    XFlush(connection_->display);
}
