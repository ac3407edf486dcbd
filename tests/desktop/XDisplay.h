#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

struct XWindow {
    /// The client area, on the screen.
    QRect area;
    QString title;
    bool active = false;
};

/// A connection to an X server. It keeps Xlib's macros away from all other code.
class XDisplay {
public:
    explicit XDisplay(const QString& name);
    ~XDisplay();

    /// The visible windows that the window manager manages.
    [[nodiscard]] std::vector<XWindow> windows() const;
    /// The visible windows that bypass it: pop-up menus and tooltips.
    [[nodiscard]] std::vector<XWindow> popups() const;

    [[nodiscard]] QImage photograph(QRect area) const;
    [[nodiscard]] QColor pixel(QPoint point) const;

    /// A left click with no process to start first, for timing what follows it.
    void click(QPoint point) const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
