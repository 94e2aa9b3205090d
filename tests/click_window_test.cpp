// A whole click on the real window, offscreen.
#include "click.h"
#include "form_window.h"
#include "pixels.h"
#include "qt_conversions.h"
#include "test_facts.h"
#include "window_settings.h"

#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

namespace dorvanel {
namespace {

TEST(ClickOnTheWindow, DrawsOverThePictureAndRewritesTheFields) {
    FormWindow window(kDorvanelWindow, Click);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* text1 = window.findChild<QLineEdit*>("Text1");
    QTest::keyClicks(text1, " typed by the user");

    QTest::mouseClick(&window, Qt::LeftButton, {}, kClickPoint);

    EXPECT_EQ(text1->text(), "dorvanel");
    EXPECT_EQ(window.findChild<QLineEdit*>("Text2")->text(), " ");
    // The first step's flat ellipse sits on the walker at (849.02, 527.67); further ellipses
    // and the trace cover much of the area.
    const QImage picture(kDorvanelWindow.picture);
    const QImage& shown = window.form().image();
    bool firstDrawn = false;
    for (int x = 847; x <= 851; ++x)
        firstDrawn = firstDrawn || shown.pixel(x, 528) != picture.pixel(x, 528);
    EXPECT_TRUE(firstDrawn);
    EXPECT_GT(pixelsUnlike(shown, picture, {}, 4), 2000);
    EXPECT_EQ(window.grab().toImage().pixel(849, 528), shown.pixel(849, 528));
}

struct Memory {
    std::size_t heapBytes; // in use by malloc; 0 where a sanitizer owns the allocator
    std::size_t residentBytes;
};

Memory memoryInUse() {
    Memory memory{0, 0};
#ifndef __SANITIZE_ADDRESS__
    memory.heapBytes = mallinfo2().uordblks;
#endif
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    memory.residentBytes = static_cast<std::size_t>(resident) * sysconf(_SC_PAGESIZE);
    return memory;
}

// Run after run, a window holds on to nothing: the heap and the resident size stop growing once
// the first runs have warmed the caches (glyphs, the surface image).
TEST(ClickOnTheWindow, FiftyRunsInARowKeepNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP()
        << "AddressSanitizer keeps freed memory in quarantine; its leak check runs instead";
#endif
    FormWindow window(kDorvanelWindow, Click);
    window.resize(60, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto click = [&] {
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(30, 20));
        QCoreApplication::processEvents();
    };
    for (int run = 0; run < 5; ++run)
        click();
    const Memory warm = memoryInUse();
    for (int run = 5; run < 50; ++run)
        click();
    const Memory after = memoryInUse();
    EXPECT_LE(after.heapBytes, warm.heapBytes + 16 * 1024);
    EXPECT_LE(after.residentBytes, warm.residentBytes + 256 * 1024);
}

} // namespace
} // namespace dorvanel
