#pragma once

#include <QApplication>

#include <memory>

/// Connects to the display and applies the program's look. Without a display it says so and
/// exits with a failure status. Call it once.
std::unique_ptr<QApplication> startApplication(const char* programName);
