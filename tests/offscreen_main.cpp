// The entry of the tests that drive widgets without a display: Qt's offscreen platform, which
// still renders fonts and images as a screen would.
#include "program.h"
#include "test_facts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", dorvanel::kOffscreenPlatform);
    QApplication application(argc, argv);
    QApplication::setApplicationName(dorvanel::kProgramName);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
