// A whole click on the real window, offscreen.
#include "click.h"
#include "form_window.h"
#include "window_settings.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

TEST(ClickOnTheWindow, DrawsOverThePictureAndRewritesTheFields) {
    FormWindow window(kDorvanelWindow, Click);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* text1 = window.findChild<QLineEdit*>("Text1");
    QTest::keyClicks(text1, " typed by the user");

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(500, 400));

    EXPECT_EQ(text1->text(), "dorvanel");
    EXPECT_EQ(window.findChild<QLineEdit*>("Text2")->text(), " ");
    // The first step's flat ellipse sits on the walker at (849.02, 527.67); further ellipses
    // and the trace cover much of the area.
    const QImage picture(":/night.jpg");
    const QImage& shown = window.surfaceImage();
    bool firstDrawn = false;
    for (int x = 847; x <= 851; ++x)
        firstDrawn = firstDrawn || shown.pixel(x, 528) != picture.pixel(x, 528);
    EXPECT_TRUE(firstDrawn);
    int changed = 0;
    for (int y = 0; y < 741; y += 4)
        for (int x = 0; x < 1016; x += 4)
            changed += shown.pixel(x, y) != picture.pixel(x, y);
    EXPECT_GT(changed, 2000);
    EXPECT_EQ(window.grab().toImage().pixel(849, 528), shown.pixel(849, 528));
}

} // namespace
} // namespace dorvanel
