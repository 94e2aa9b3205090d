#pragma once

// A window dorvanel shown offscreen, its fields found, for the tests of what it shows and does;
// and what those tests look for in its pictures.
#include "form_window.h"
#include "test_facts.h"
#include "window_settings.h"

#include <QApplication>
#include <QBackingStore>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace dorvanel {

// The stored picture, as the window decodes it.
inline QImage picture() {
    static const QImage decoded(QString::fromUtf8(kDorvanelWindow.picture));
    return decoded;
}

// Whether the pixels near (x, y) include the colour: the pen is two pixels wide.
inline bool drawnNear(const QImage& image, int x, int y, QRgb colour) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixel(x + dx, y + dy) == colour)
                return true;
    return false;
}

// Shows the window offscreen and waits until it is exposed, with no field focused, so that no
// caret blinks in its pictures; false if it never is.
[[nodiscard]] inline bool showWithoutCaret(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    return true;
}

// The window, shown, with a handler that counts the clicks.
class ShownWindowTest : public testing::Test {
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

} // namespace dorvanel
