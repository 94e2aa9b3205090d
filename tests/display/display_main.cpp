// The entry of the tests of the built program: they only start it and watch it from outside, so
// they need no display of their own, only Qt's image plugins (for the picture they compare with)
// and its fonts (to know where the program prints). Qt's offscreen platform gives both; it is
// chosen by an argument rather than the environment, which the started program inherits.
#include "test_facts.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    std::string offscreen = dorvanel::kOffscreenPlatform;
    arguments.insert(arguments.begin() + 1, {platformOption, offscreen.data()});
    int qtArgc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QGuiApplication application(qtArgc, arguments.data());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
