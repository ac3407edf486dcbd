#include "platform/Application.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

/// Leaves out the offscreen platform's remarks on what it can't do.
void printMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    if (!text.startsWith("This plugin does not support")) {
        std::cerr << text.toStdString() << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    qInstallMessageHandler(printMessage);
    const auto application = startApplication(argv[0]);
    return RUN_ALL_TESTS();
}
