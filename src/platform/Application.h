#pragma once

#include <QApplication>

#include <memory>

/// Connects to the display and applies the program's look. Without a display it says so and
/// exits with a failure status. Call it once; `argc` and `argv` must outlive the result.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);
