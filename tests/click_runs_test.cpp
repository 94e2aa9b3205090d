// The handler's runs on the window dorvanel offscreen: each to its end, what comes meanwhile
// after it, and a runtime error ending the program.
#include "runtime_error.h"
#include "shown_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QExposeEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

// Presents come far faster than any display refreshes, and only as many reach the screen as it
// can show; the last of a run is on the screen when the run ends all the same.
TEST(ClickRuns, TheRunsLastDrawingsAreOnTheScreenWhenItEnds) {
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
    QTest::mouseClick(&window, Qt::LeftButton, {}, kClickPoint);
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
TEST(ClickRuns, WhatReachesTheWindowDuringARunWaitsForIt) {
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
        QTest::mouseClick(self, Qt::LeftButton, {}, kClickPoint);
        QTest::mouseClick(self, Qt::LeftButton, {}, kClickPoint);
        EXPECT_FALSE(self->windowHandle()->close());
        EXPECT_TRUE(self->isVisible());
        EXPECT_EQ(runs, 1) << "a run inside a run";
        EXPECT_TRUE(drawnNear(self->form().image(), 350, 300, kGreen)) << "erased during the run";
    });
    self = &window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(&window, Qt::LeftButton, {}, kClickPoint);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(drawnNear(window.form().image(), 350, 300, kGreen)) << "the repaint was lost";
    EXPECT_TRUE(window.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible()) << "the close request was lost";
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

TEST(RuntimeErrorExit, IsReportedThenEndsTheEventLoopWithStatusOne) {
    int runs = 0;
    FormWindow window(kDorvanelWindow, [&](Form&) {
        ++runs;
        RuntimeError::raise(RuntimeError::Code::Overflow);
    });
    window.show();
    QString title, text;
    QTimer::singleShot(0, [&] { QTest::mouseClick(&window, Qt::LeftButton, {}, kClickPoint); });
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
    QTest::mouseClick(&window, Qt::LeftButton, {}, kClickPoint);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace dorvanel
