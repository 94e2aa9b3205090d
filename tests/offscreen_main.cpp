// The entry of the tests that drive widgets without a display: Qt's offscreen platform, which
// still renders fonts and images as a screen would.
#include "program.h"
#include "test_facts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", dorvanel::kOffscreenPlatform);
    // What the program remembers goes to a folder of this process's own, since tests of the same
    // program may run side by side.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication application(argc, argv);
    QApplication::setApplicationName(dorvanel::kProgramName);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
