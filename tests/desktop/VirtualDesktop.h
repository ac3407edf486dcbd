#pragma once

#include "desktop/XDisplay.h"

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

/// Polls until `condition` holds. Throws, naming `what`, if it has not within two minutes.
void waitUntil(const std::string& what, const std::function<bool()>& condition,
               std::chrono::microseconds pause = std::chrono::milliseconds(5));

/// A running program, which does not outlive this object or this process.
class Program : public QProcess {
public:
    Program(const QString& path, const QStringList& arguments,
            const QProcessEnvironment& environment);
    ~Program() override;

    /// Waits for the program to end. Throws if it does not, or if it crashes.
    int waitForStatus();
};

/// A private X server with a window manager, a Spanish keyboard and an empty home folder.
class VirtualDesktop {
public:
    /// Tall enough that the centred menu overlaps no other window.
    static constexpr QSize screenSize{1280, 1600};

    VirtualDesktop();

    [[nodiscard]] const XDisplay& display() const { return *display_; }
    [[nodiscard]] QString home() const { return home_.path(); }

    [[nodiscard]] std::unique_ptr<Program> launch(const QString& path,
                                                  const QStringList& arguments = {}) const;
    /// Runs a program to its end. Throws if it fails.
    void run(const QString& path, const QStringList& arguments) const;

private:
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QProcessEnvironment environment_;
    std::unique_ptr<Program> server_;
    std::unique_ptr<Program> windowManager_;
    std::unique_ptr<XDisplay> display_;
};
