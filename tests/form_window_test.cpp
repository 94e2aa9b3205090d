// The window dorvanel, built from its stored settings and driven offscreen.
#include "form_window.h"
#include "qt_conversions.h"
#include "runtime_error.h"
#include "window_settings.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QExposeEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace dorvanel {
namespace {

constexpr QRgb kGreen = 0xFF00FF00;
constexpr ColourValue kGreenValue = 0x00FF00;

QImage picture() {
    static const QImage decoded(":/night.jpg");
    return decoded;
}

class FormWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<FormWindow>(kDorvanelWindow, [this](Form&) { ++clicks_; });
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // Found here, so that a missing field stops the test before its body uses it.
        for (const TextFieldSettings& stored : kDorvanelWindow.fields) {
            auto* edit = window_->findChild<QLineEdit*>(stored.name);
            ASSERT_NE(edit, nullptr) << "no field " << stored.name;
            fields_[stored.name] = edit;
        }
    }

    [[nodiscard]] QLineEdit& field(const std::string& name) const { return *fields_.at(name); }

    [[nodiscard]] QRgb shown(int x, int y) { return window_->form().image().pixel(x, y); }

    // What the window's backing store holds: what was last put on the screen.
    [[nodiscard]] QRgb onScreen(int x, int y) const {
        auto* store = dynamic_cast<QImage*>(window_->backingStore()->paintDevice());
        return store ? store->pixel(x, y) : 0;
    }

    std::unique_ptr<FormWindow> window_;
    std::map<std::string, QLineEdit*> fields_;
    int clicks_ = 0;
};

TEST_F(FormWindowTest, IsMadeFromItsStoredSettings) {
    EXPECT_EQ(window_->windowTitle(), "dorvanel");
    const QSize stored = clientSize(kDorvanelWindow);
    EXPECT_EQ(window_->size(), stored);
    EXPECT_EQ(window_->form().ScaleWidth(), static_cast<float>(stored.width()));
    EXPECT_EQ(window_->form().ScaleHeight(), static_cast<float>(stored.height()));
    EXPECT_EQ(window_->font().pointSizeF(), 9.75);
    EXPECT_EQ(window_->font().weight(), QFont::Normal);
    const QList<QSize> iconSizes = window_->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
}

TEST_F(FormWindowTest, FieldsStandWhereTheSettingsPutThem) {
    struct Expected {
        const char* name;
        QRect geometry;
        const char* text;
    };
    for (const Expected& expected : {Expected{"Text1", {56, 32, 81, 33}, "nothing here"},
                                     Expected{"Text2", {856, 664, 105, 49}, "gone world"}}) {
        SCOPED_TRACE(expected.name);
        const QLineEdit& edit = field(expected.name);
        EXPECT_EQ(edit.geometry(), expected.geometry);
        EXPECT_EQ(edit.text(), expected.text);
        EXPECT_FALSE(edit.isReadOnly());
        EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(Qt::yellow));
        // Shown whole: the text, its margins and the border fit inside the field.
        const int textWidth = QFontMetrics(edit.font()).horizontalAdvance(edit.text());
        EXPECT_LE(textWidth + 2 * 2 + 2 * 2, edit.width());
        EXPECT_LE(QFontMetrics(edit.font()).height() + 2 * 2, edit.height());
    }
}

TEST_F(FormWindowTest, AScreenReaderCanSayWhatEachPartIs) {
    for (const QWidget* widget :
         std::initializer_list<const QWidget*>{window_.get(), &field("Text1"), &field("Text2")}) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_FALSE(widget->accessibleName().isEmpty());
        EXPECT_FALSE(widget->accessibleDescription().isEmpty());
    }
    EXPECT_EQ(window_->accessibleName(), "dorvanel");
    EXPECT_NE(field("Text1").accessibleName(), field("Text2").accessibleName());

    // A window, for a screen reader to announce when it is activated; the fields are text.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "dorvanel");
    EXPECT_EQ(window->childCount(), 2);
    for (const char* name : {"Text1", "Text2"}) {
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&field(name));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->role(), QAccessible::EditableText) << name;
    }
}

TEST_F(FormWindowTest, Text1HasTheFocusAndTabLeadsToText2) {
    EXPECT_EQ(window_->focusWidget(), &field("Text1"));
    EXPECT_EQ(field("Text1").nextInFocusChain(), &field("Text2"));
}

TEST_F(FormWindowTest, ShowsThePictureUnscaledAtTheTopLeft) {
    const QImage screen = window_->grab().toImage();
    for (const QPoint at : {QPoint(0, 0), QPoint(670, 500), QPoint(1015, 740), QPoint(400, 100)})
        EXPECT_EQ(screen.pixel(at), picture().pixel(at)) << at.x() << "," << at.y();
}

TEST_F(FormWindowTest, PointGivesTheColourOfTheNearestPixelOrMinusOne) {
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
    EXPECT_EQ(valueAt(670, 500) & ~0xFFFFFF, 0); // 0x00BBGGRR
}

// Whether the pixels near (x, y) include the colour: the pen is two pixels wide.
bool drawnNear(const QImage& image, int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixel(x + dx, y + dy) == colour)
                return true;
    return false;
}

TEST_F(FormWindowTest, CircleTakesTheLongerRadiusAndTheAspect) {
    struct Case {
        const char* name;
        float aspect;
        QList<QPoint> on;  // points of the outline
        QList<QPoint> off; // points clear of it
    };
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
        EXPECT_EQ(window_->form().currentX(), 300.0f);
        EXPECT_EQ(window_->form().currentY(), 300.0f);
    }
}

TEST_F(FormWindowTest, CircleOutlinesAreNotAntialiased) {
    window_->form().Circle(300.0f, 300.0f, 40.3f, kGreenValue, 0.7f);
    const QImage& image = window_->form().image();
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
    EXPECT_GT(outline, 300);
}

TEST_F(FormWindowTest, MinusOneDrawsWhite) {
    window_->form().Circle(300.0f, 300.0f, 50.0f, kOutside, 1.0f);
    EXPECT_TRUE(drawnNear(window_->form().image(), 350, 300, 0xFFFFFFFF));
}

TEST_F(FormWindowTest, TheFirstStepsTinyFlatEllipseIsStillADot) {
    window_->form().Circle(300.0f, 300.0f, 1.0f / 12, kGreenValue, 0.0f);
    EXPECT_TRUE(drawnNear(window_->form().image(), 300, 300, kGreen));
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 160 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

QRect redBounds(const QImage& image, const QRect& within) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (isRed(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST_F(FormWindowTest, PrintWritesAtTheCurrentPositionThenBreaksTheLine) {
    const int lineHeight = QFontMetrics(window_->font()).height();
    window_->form().Circle(200.0f, 150.0f, 0.0f, 0x000000, 1.0f); // moves the current position only
    window_->form().Print(DynamicNumber::fromInt32(888888));
    EXPECT_EQ(window_->form().currentX(), 0.0f);
    EXPECT_EQ(window_->form().currentY(), 150.0f + lineHeight);
    window_->form().Print(DynamicNumber::fromInt32(888888));
    EXPECT_EQ(window_->form().currentY(), 150.0f + 2 * lineHeight);

    const QImage& image = window_->form().image();
    const QRect first = redBounds(image, QRect(150, 120, 200, 3 * lineHeight));
    EXPECT_GE(first.left(), 200);
    EXPECT_LE(first.left(), 203);
    EXPECT_GE(first.top(), 150);
    EXPECT_LE(first.bottom(), 150 + lineHeight);
    const QRect second = redBounds(image, QRect(0, 150 + lineHeight, 100, lineHeight));
    EXPECT_LE(second.left(), 3);
    EXPECT_EQ(second.top() - first.top(), lineHeight);
}

TEST_F(FormWindowTest, DrawingsReachTheScreenWhenPresentedAndNotBefore) {
    const auto presentedNear = [this](int x, int y) {
        bool found = false;
        for (int dx = -1; dx <= 1; ++dx)
            found = found || onScreen(x + dx, y) == kGreen;
        return found;
    };
    window_->form().Circle(300.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
    EXPECT_FALSE(presentedNear(350, 300));
    window_->form().present(); // no event is processed between the drawing and the check
    EXPECT_TRUE(presentedNear(350, 300));
}

TEST_F(FormWindowTest, ARepaintRequestBringsThePictureBackOnlyWhereItAsks) {
    window_->form().Circle(300.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
    window_->form().Circle(700.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
    window_->form().present();

    QExposeEvent expose(QRegion(200, 200, 200, 200));
    QCoreApplication::sendEvent(window_->windowHandle(), &expose);
    QCoreApplication::processEvents();

    const QImage screen = window_->grab().toImage();
    for (int x = 348; x <= 352; ++x)
        EXPECT_EQ(screen.pixel(x, 300), picture().pixel(x, 300));
    EXPECT_TRUE(drawnNear(screen, 750, 300, kGreen));
}

TEST_F(FormWindowTest, AResizeChangesTheScaleAndDropsTheDrawings) {
    // The circle's top lies inside the smaller window too.
    window_->form().Circle(300.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
    ASSERT_TRUE(drawnNear(window_->form().image(), 300, 250, kGreen));
    window_->resize(500, 300);
    EXPECT_EQ(window_->form().ScaleWidth(), 500.0f);
    EXPECT_EQ(window_->form().ScaleHeight(), 300.0f);
    EXPECT_FALSE(drawnNear(window_->form().image(), 300, 250, kGreen));
    window_->resize(1100, 800);
    EXPECT_EQ(window_->form().Point(1050.0f, 790.0f), 0); // the background beyond the picture
}

TEST_F(FormWindowTest, AClickOnTheDrawingAreaRunsTheHandler) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_EQ(clicks_, 1);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(clicks_, 2);
}

// Clicks that queued up during a run arrive close together, and Qt makes a double click of
// each pair: press, release, press, double click, release. Both clicks still count.
TEST_F(FormWindowTest, ADoubleClickIsTwoClicks) {
    const QPointF at(500, 400);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, at, window_->mapToGlobal(at), Qt::LeftButton, held, {});
        QCoreApplication::sendEvent(window_.get(), &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(clicks_, 2);
}

TEST_F(FormWindowTest, OtherMouseGesturesDoNotClick) {
    QTest::mouseClick(&field("Text1"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&field("Text2"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(window_.get(), Qt::RightButton, {}, QPoint(500, 400));
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, QPoint(500, 400));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, QPoint(1500, 400));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_EQ(clicks_, 0);
}

TEST_F(FormWindowTest, TheHandlerWritesTheFields) {
    FormWindow window(kDorvanelWindow, [](Form& form) {
        form.Text1().setText("dorvanel");
        form.Text2().setText(" ");
    });
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_EQ(window.findChild<QLineEdit*>("Text1")->text(), "dorvanel");
    EXPECT_EQ(window.findChild<QLineEdit*>("Text2")->text(), " ");
}

// Presents come far faster than any display refreshes, and only as many reach the screen as it
// can show; the last of a run is on the screen when the run ends all the same.
TEST(FormWindowRun, TheRunsLastDrawingsAreOnTheScreenWhenItEnds) {
    int paints = 0;
    FormWindow window(kDorvanelWindow, [](Form& form) {
        for (int step = 0; step < 200; ++step) {
            form.Circle(100.0f + 4.0f * static_cast<float>(step), 300.0f, 20.0f, kGreenValue, 1.0f);
            form.present();
        }
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct PaintCounter : QObject {
        int& paints;
        explicit PaintCounter(int& count) : paints(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } countPaints(paints);
    window.installEventFilter(&countPaints);

    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(500, 400));
    const double rate = window.screen()->refreshRate() > 1 ? window.screen()->refreshRate() : 60;
    const double frames =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * rate;
    auto* store = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(store, nullptr);
    const int lastRightEdge = 100 + 4 * 199 + 20;
    bool shown = false;
    for (int x = lastRightEdge - 1; x <= lastRightEdge + 1; ++x)
        shown = shown || store->pixel(x, 300) == kGreen;
    EXPECT_TRUE(shown) << "the last step is not on the screen";
    EXPECT_LE(paints, frames + 2) << "repainted more often than the display refreshes";
}

// Qt's Wayland plugin hands a close request over in the middle of a repaint, and a plugin may
// do the same with input or a repaint request. Whatever reaches the window during a run waits
// for it: the drawings stay for the handler to sample, clicks each run afterwards, and the close
// request closes the window only when the window system's queue gets to it.
TEST(FormWindowRun, WhatReachesTheWindowDuringARunWaitsForIt) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    int runs = 0;
    FormWindow* self = nullptr;
    FormWindow window(kDorvanelWindow, [&](Form& form) {
        if (++runs > 1)
            return;
        form.Circle(300.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
        form.present();
        QExposeEvent expose(QRegion(200, 200, 200, 200));
        QCoreApplication::sendEvent(self->windowHandle(), &expose);
        QTest::mouseClick(self, Qt::LeftButton, {}, QPoint(500, 400));
        QTest::mouseClick(self, Qt::LeftButton, {}, QPoint(500, 400));
        EXPECT_FALSE(self->windowHandle()->close());
        EXPECT_TRUE(self->isVisible());
        EXPECT_EQ(runs, 1) << "a run inside a run";
        EXPECT_TRUE(drawnNear(self->form().image(), 350, 300, kGreen)) << "erased during the run";
    });
    self = &window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(500, 400));
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(drawnNear(window.form().image(), 350, 300, kGreen)) << "the repaint was lost";
    EXPECT_TRUE(window.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible()) << "the close request was lost";
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

TEST(FormWindowError, IsReportedThenEndsTheEventLoopWithStatusOne) {
    int runs = 0;
    FormWindow window(kDorvanelWindow, [&](Form&) {
        ++runs;
        RuntimeError::raise(RuntimeError::Code::Overflow);
    });
    window.show();
    QString title, text;
    QTimer::singleShot(0, [&] { QTest::mouseClick(&window, Qt::LeftButton, {}, {500, 400}); });
    // The box is modal: it is answered from inside its own event loop.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    answer.start(10);
    // Should the error path break, the event loop would run on: the watchdog fails the test and
    // ends every loop, the box's included.
    constexpr int kWatchdogStatus = 99;
    QTimer::singleShot(std::chrono::seconds(60), [] {
        ADD_FAILURE() << "the event loop did not end after the error";
        QApplication::exit(kWatchdogStatus);
    });
    testing::internal::CaptureStderr();
    const int status = QApplication::exec();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(title, "dorvanel");
    EXPECT_EQ(text, "Overflow");
    EXPECT_TRUE(printed.starts_with("dorvanel: Overflow\n")) << printed;

    // Clicks still waiting when the program ends start nothing.
    QTest::mouseClick(&window, Qt::LeftButton, {}, {500, 400});
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace dorvanel
