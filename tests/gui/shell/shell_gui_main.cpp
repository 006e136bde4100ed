#include <gtest/gtest.h>

#include <QApplication>

#include "window/startup.h"

// Every test of the shell shares one application; headless unless the caller chose a platform
// (test discovery runs the program without the test environment).
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zorvel::window::InstallLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
