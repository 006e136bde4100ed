#include <gtest/gtest.h>

#include <QApplication>

// The popups need a running application; every test of this program shares it. Test discovery
// runs the program at build time without the test environment, so headless is the default.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
