// The window on a screen of twice the density (QT_SCALE_FACTOR=2, set by this test's main):
// the drawing area keeps its size in its own units and everything is drawn with every device
// pixel the screen has.
#include "click.h"
#include "field_looks.h"
#include "form_window.h"
#include "pixels.h"
#include "qt_conversions.h"
#include "run_frames.h"
#include "run_recorder.h"
#include "test_facts.h"
#include "text_field_widget.h"
#include "window_settings.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

class HighDensityTest : public testing::Test {
protected:
    void SetUp() override {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        ASSERT_EQ(window_.devicePixelRatioF(), 2.0);
    }

    FormWindow window_{kDorvanelWindow, nullptr};
};

TEST_F(HighDensityTest, TheAreaKeepsItsSizeAndThePictureFillsIt) {
    EXPECT_EQ(window_.form().ScaleWidth(), static_cast<float>(clientSize(kDorvanelWindow).width()));
    EXPECT_EQ(window_.form().ScaleHeight(),
              static_cast<float>(clientSize(kDorvanelWindow).height()));
    const QImage& shown = window_.form().image();
    EXPECT_EQ(shown.size(), QSize(2032, 1482));
    const QImage picture(kDorvanelWindow.picture);
    for (const QPoint at : {QPoint(670, 500), QPoint(1015, 740), QPoint(0, 0)}) {
        EXPECT_EQ(shown.pixel(2 * at.x(), 2 * at.y()), picture.pixel(at));
        EXPECT_EQ(shown.pixel(2 * at.x() + 1, 2 * at.y() + 1), picture.pixel(at));
    }
}

// Blown up from the area's own resolution, a drawing would come in 2 x 2 blocks of device
// pixels, and no edge would fall inside a block; drawn at the screen's resolution, many do.
TEST_F(HighDensityTest, DrawingsUseEveryDevicePixel) {
    window_.form().Circle(300.25f, 300.25f, 50.25f, kGreenValue, 0.7f);
    window_.form().Print(DynamicNumber::fromDouble(1234.5678));
    const QImage& shown = window_.form().image();
    int edgesInsideBlocks = 0;
    for (int y = 400; y < 800; ++y)
        for (int x = 0; x + 1 < 800; x += 2)
            edgesInsideBlocks += (shown.pixel(x, y) == kGreen) != (shown.pixel(x + 1, y) == kGreen);
    EXPECT_GT(edgesInsideBlocks, 20);
}

// A run recorded at this density comes back at it: the movie's last frame is the window's picture,
// device pixel for device pixel.
TEST_F(HighDensityTest, ARecordedRunComesBackAtTheScreensDensity) {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus(); // no caret
    RunRecorder recorder(window_.form(), runStartOf(window_));
    runAnimation(recorder, [](DynamicNumber&) {});
    window_.form().presentAll();
    const auto run = recorder.take();
    const FieldLooks looks(kDorvanelWindow, *run, window_.devicePixelRatioF());
    RunFrames frames(*run, looks, drawingStyle(kDorvanelWindow));
    const QImage last = frames.after(run->steps());
    const QImage shown = window_.actions().picture();
    EXPECT_EQ(last.size(), QSize(2032, 1482));
    EXPECT_EQ(pixelsUnlike(last, shown), 0);
}

TEST_F(HighDensityTest, PointSamplesTheDevicePixelShown) {
    window_.form().Circle(300.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
    const QImage& shown = window_.form().image();
    for (const QPointF at : {QPointF(350.0, 300.0), QPointF(349.75, 300.25), QPointF(351.5, 300),
                             QPointF(670.3, 500.8)}) {
        const QRgb device = shown.pixel(qRound(2 * at.x()), qRound(2 * at.y()));
        EXPECT_EQ(window_.form().Point(static_cast<float>(at.x()), static_cast<float>(at.y())),
                  toColourValue(device))
            << at.x() << "," << at.y();
    }
    EXPECT_EQ(window_.form().Point(1015.6f, 10.0f), toColourValue(shown.pixel(2031, 20)));
    EXPECT_EQ(window_.form().Point(1015.8f, 10.0f), kOutside);
}

// What is copied and saved is what the screen shows, at its resolution: the area's drawings at
// every device pixel, the fields over them.
TEST_F(HighDensityTest, TheWindowsPictureHasEveryDevicePixel) {
    window_.form().Circle(300.25f, 300.25f, 50.25f, kGreenValue, 0.7f);
    window_.form().presentAll();
    const QImage picture = window_.actions().picture();
    EXPECT_EQ(picture.size(), QSize(2032, 1482));
    const QImage& area = window_.form().image();
    const QRect field = fieldRect(kDorvanelWindow.fields[0]);
    EXPECT_EQ(pixelsUnlike(picture.copy(0, 400, 800, 400), area.copy(0, 400, 800, 400)), 0)
        << "the drawings differ from the area's own";
    EXPECT_EQ(picture.pixel(2 * field.left(), 2 * field.top()), TextFieldWidget::kBorderColour)
        << "no field";
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using dorvanel::kOffscreenPlatform;
    qputenv("QT_QPA_PLATFORM", kOffscreenPlatform);
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
