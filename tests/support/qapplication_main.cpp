// Widgets need a QApplication for the whole run; this main takes the place
// of gtest_main's, whose archive member is then never linked in.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // CTest lists the tests by running the binary without the test's
    // environment, and there is no display to fall back to.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The C locale names no language, whatever the caller's: the windows'
    // Qt texts are then the program's Japanese default.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
