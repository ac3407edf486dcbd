#pragma once

/// How a window reaches the windows that are built on top of it. Each call first loads the window
/// that it needs, if that is not loaded.
class Navigator {
public:
    Navigator() = default;
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;
    virtual ~Navigator() = default;

    virtual void showMenu() = 0;
    virtual void showSolo() = 0;
    virtual void showMate() = 0;
    virtual void showColores() = 0;
    /// Loads the target's stored colour into the colour window, without showing that window.
    virtual void iLoadColor() = 0;
};
