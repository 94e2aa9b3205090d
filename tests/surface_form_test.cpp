// The form a handler draws on, on the window dorvanel shown offscreen: sampling, drawing,
// printing, presenting, and the picture coming back.
#include "qt_conversions.h"
#include "shown_window.h"

#include <QExposeEvent>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

using SurfaceFormTest = ShownWindowTest;

// Point rounds each coordinate to the nearest pixel, ties to even, and answers kOutside beyond the
// 1016 by 741 picture. So 1015.5 rounds to 1016 and is outside, while 740.5 rounds to 740 and is
// inside.
TEST_F(SurfaceFormTest, PointGivesTheColourOfTheNearestPixelOrMinusOne) {
    const auto valueAt = [](int x, int y) { return toColourValue(picture().pixel(x, y)); };
    struct Case {
        float x, y;
        ColourValue expected;
    };
    const Case cases[] = {
        {670.0f, 500.0f, valueAt(670, 500)},
        {669.6f, 499.6f, valueAt(670, 500)}, // nearest, not truncated
        {0.0f, 0.0f, valueAt(0, 0)},
        {-0.5f, -0.5f, valueAt(0, 0)},         // halves go to the even neighbour
        {1015.4f, 740.4f, valueAt(1015, 740)}, // the last column and row
        {1015.5f, 100.0f, kOutside},
        {100.0f, 740.5f, valueAt(100, 740)},
        {100.0f, 740.6f, kOutside},
        {-0.6f, 100.0f, kOutside},
        {100.0f, -3.0f, kOutside},
        {3.0e38f, 100.0f, kOutside},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window_->form().Point(c.x, c.y), c.expected) << c.x << "," << c.y;
    // With the top byte clear, no colour's value can be mistaken for kOutside.
    EXPECT_EQ(valueAt(670, 500) & ~0xFFFFFF, 0); // 0x00BBGGRR
}

TEST_F(SurfaceFormTest, CircleTakesTheLongerRadiusAndTheAspect) {
    struct Case {
        const char* name;
        float aspect;
        QList<QPoint> on;  // points of the outline
        QList<QPoint> off; // points clear of it
    };
    // Radius 50 is the longer radius. Aspect 0.5 makes the vertical radius 25; aspect 2 keeps it
    // at 50 and makes the horizontal one 25; aspect 0 flattens the ellipse into a line from 250 to
    // 350.
    const Case cases[] = {
        {"round", 1.0f, {{350, 300}, {250, 300}, {300, 250}, {300, 350}}, {{300, 300}, {320, 320}}},
        {"wide", 0.5f, {{350, 300}, {250, 300}, {300, 275}, {300, 325}}, {{300, 250}, {300, 350}}},
        {"tall", 2.0f, {{325, 300}, {275, 300}, {300, 250}, {300, 350}}, {{350, 300}, {250, 300}}},
        {"flat", 0.0f, {{251, 300}, {300, 300}, {349, 300}}, {{300, 296}, {300, 304}, {355, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A resize drops the previous case's drawings.
        window_->resize(clientSize(kDorvanelWindow) + QSize(0, 1));
        window_->resize(clientSize(kDorvanelWindow));
        window_->form().Circle(300.0f, 300.0f, 50.0f, kGreenValue, c.aspect);
        const QImage& image = window_->form().image();
        for (const QPoint at : c.on)
            EXPECT_TRUE(drawnNear(image, at.x(), at.y(), kGreen)) << at.x() << "," << at.y();
        for (const QPoint at : c.off)
            EXPECT_FALSE(drawnNear(image, at.x(), at.y(), kGreen)) << at.x() << "," << at.y();
        // Drawing a circle leaves the current position at its centre.
        EXPECT_EQ(window_->form().currentX(), 300.0f);
        EXPECT_EQ(window_->form().currentY(), 300.0f);
    }
}

TEST_F(SurfaceFormTest, CircleOutlinesAreNotAntialiased) {
    window_->form().Circle(300.0f, 300.0f, 40.3f, kGreenValue, 0.7f);
    const QImage& image = window_->form().image();
    // Every pixel in the box must be either exactly kGreen or unchanged from the picture, so no
    // blended edge pixel is allowed. ASSERT stops at the first mismatch rather than reporting
    // thousands.
    int outline = 0;
    for (int y = 250; y <= 350; ++y) {
        for (int x = 250; x <= 350; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == kGreen)
                ++outline;
            else
                ASSERT_EQ(pixel, picture().pixel(x, y)) << x << "," << y;
        }
    }
    // Guards against passing with nothing drawn.
    EXPECT_GT(outline, 300);
}

TEST_F(SurfaceFormTest, MinusOneDrawsWhite) {
    window_->form().Circle(300.0f, 300.0f, 50.0f, kOutside, 1.0f);
    EXPECT_TRUE(drawnNear(window_->form().image(), 350, 300, 0xFFFFFFFF));
}

TEST_F(SurfaceFormTest, TheFirstStepsTinyFlatEllipseIsStillADot) {
    // Even radius 1/12 with aspect 0 must mark the centre pixel.
    window_->form().Circle(300.0f, 300.0f, 1.0f / 12, kGreenValue, 0.0f);
    EXPECT_TRUE(drawnNear(window_->form().image(), 300, 300, kGreen));
}

bool isRed(QRgb pixel) {
    // The thresholds accept shades of red, not only pure red.
    return qRed(pixel) > 160 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

QRect redBounds(const QImage& image, const QRect& within) {
    // Unites every red pixel inside within into one box, which stays empty when there is none.
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (isRed(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST_F(SurfaceFormTest, PrintWritesAtTheCurrentPositionThenBreaksTheLine) {
    const int lineHeight = QFontMetrics(window_->font()).height();
    window_->form().Circle(200.0f, 150.0f, 0.0f, 0x000000, 1.0f); // moves the current position only
    window_->form().Print(DynamicNumber::fromInt32(888888));
    // After writing, Print returns X to 0 and moves Y down one line of the window's font.
    EXPECT_EQ(window_->form().currentX(), 0.0f);
    EXPECT_EQ(window_->form().currentY(), 150.0f + lineHeight);
    window_->form().Print(DynamicNumber::fromInt32(888888));
    EXPECT_EQ(window_->form().currentY(), 150.0f + 2 * lineHeight);

    const QImage& image = window_->form().image();
    const QRect first = redBounds(image, QRect(150, 120, 200, 3 * lineHeight));
    // Allows a few pixels for the glyphs' side bearing.
    EXPECT_GE(first.left(), 200);
    EXPECT_LE(first.left(), 203);
    EXPECT_GE(first.top(), 150);
    EXPECT_LE(first.bottom(), 150 + lineHeight);
    // The second print starts at the left edge one line lower, so the two tops differ by exactly
    // lineHeight.
    const QRect second = redBounds(image, QRect(0, 150 + lineHeight, 100, lineHeight));
    EXPECT_LE(second.left(), 3);
    EXPECT_EQ(second.top() - first.top(), lineHeight);
}

TEST_F(SurfaceFormTest, DrawingsReachTheScreenWhenPresentedAndNotBefore) {
    const auto presentedNear = [this](int x, int y) {
        bool found = false;
        // Accepts the pixel or a horizontal neighbour, for an outline that lands a pixel off.
        for (int dx = -1; dx <= 1; ++dx)
            found = found || onScreen(x + dx, y) == kGreen;
        return found;
    };
    window_->form().Circle(300.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
    // The form's image already has the circle, but the screen must not show it yet.
    EXPECT_FALSE(presentedNear(350, 300));
    window_->form().present(); // no event is processed between the drawing and the check
    EXPECT_TRUE(presentedNear(350, 300));
}

TEST_F(SurfaceFormTest, ARepaintRequestBringsThePictureBackOnlyWhereItAsks) {
    window_->form().Circle(300.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
    window_->form().Circle(700.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
    window_->form().present();

    // The region spans x 200 to 399. It covers the first circle's right edge at 350 but not the
    // second circle around 700.
    QExposeEvent expose(QRegion(200, 200, 200, 200));
    QCoreApplication::sendEvent(window_->windowHandle(), &expose);
    QCoreApplication::processEvents();

    const QImage screen = window_->grab().toImage();
    // Repainted pixels show the picture without the drawing. The second circle, outside the
    // region, must still be on screen.
    for (int x = 348; x <= 352; ++x)
        EXPECT_EQ(screen.pixel(x, 300), picture().pixel(x, 300));
    EXPECT_TRUE(drawnNear(screen, 750, 300, kGreen));
}

TEST_F(SurfaceFormTest, AResizeChangesTheScaleAndDropsTheDrawings) {
    // The circle's top lies inside the smaller window too.
    window_->form().Circle(300.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
    ASSERT_TRUE(drawnNear(window_->form().image(), 300, 250, kGreen));
    window_->resize(500, 300);
    // The scale follows the new client size.
    EXPECT_EQ(window_->form().ScaleWidth(), 500.0f);
    EXPECT_EQ(window_->form().ScaleHeight(), 300.0f);
    EXPECT_FALSE(drawnNear(window_->form().image(), 300, 250, kGreen));
    window_->resize(1100, 800);
    // Gives 0 rather than kOutside: the point lies inside the enlarged form but beyond the 1016 by
    // 741 picture.
    EXPECT_EQ(window_->form().Point(1050.0f, 790.0f), 0); // the background beyond the picture
}

} // namespace
} // namespace dorvanel
