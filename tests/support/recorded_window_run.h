#pragma once

// One run of the real handler on the real window, offscreen, recorded as the program records it,
// with what the window showed before and after: the pictures the recording must give back. Made
// once for a test suite, since a run takes a while.
#include "click.h"
#include "form_window.h"
#include "movie_saving.h"
#include "shown_window.h"
#include "window_settings.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace dorvanel {

class RecordedWindowRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        window_ = new FormWindow(kDorvanelWindow, Click);
        recording_ = new RunRecording(*window_);
        saving_ = new MovieSaving(*window_, kDorvanelWindow, *recording_);
        ASSERT_TRUE(showWithoutCaret(*window_));
        before_ = new QImage(window_->actions().picture());
        window_->runs().click();
        after_ = new QImage(window_->actions().picture());
    }

    static void TearDownTestSuite() {
        delete saving_;
        delete recording_;
        delete window_;
        delete before_;
        delete after_;
    }

    [[nodiscard]] static const RecordedRun& run() { return *recording_->lastRun(); }

    static FormWindow* window_;
    static RunRecording* recording_;
    static MovieSaving* saving_;
    static QImage* before_;
    static QImage* after_;
};

inline FormWindow* RecordedWindowRun::window_ = nullptr;
inline RunRecording* RecordedWindowRun::recording_ = nullptr;
inline MovieSaving* RecordedWindowRun::saving_ = nullptr;
inline QImage* RecordedWindowRun::before_ = nullptr;
inline QImage* RecordedWindowRun::after_ = nullptr;

} // namespace dorvanel
