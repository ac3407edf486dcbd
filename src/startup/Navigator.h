#pragma once

/// How a window reaches the windows that are built on top of it. A window that is needed and not
/// loaded is loaded first.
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
    /// Ends the program without running any window's closing handlers.
    virtual void endProgram() = 0;
};
