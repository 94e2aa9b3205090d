// The entry of the tests of the built program: they only start it and watch it from outside, so
// they need no display of their own, only Qt's image plugins (for the picture they compare with).
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
