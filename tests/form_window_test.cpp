// The window dorvanel, built from its stored settings and driven offscreen: what it is made of,
// and which gestures are clicks.
#include "qt_conversions.h"
#include "shown_window.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

using FormWindowTest = ShownWindowTest;

// The window size and the form's ScaleWidth and ScaleHeight all equal the stored client size. The
// icon must offer both 16 and 32 pixel images.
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

// Each field is checked for its stored geometry and text, for being editable, and for yellow text
// on a black base.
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
        // The check allows 2 pixels of margin and 2 of border on each side: 8 extra pixels across
        // the width, and 4 over the height.
        EXPECT_LE(textWidth + 2 * 2 + 2 * 2, edit.width());
        EXPECT_LE(QFontMetrics(edit.font()).height() + 2 * 2, edit.height());
    }
}

// Every part needs a non-empty name and description. The two fields' names must also differ, so a
// screen reader can tell them apart.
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
    // Only the two fields are exposed as children of the window.
    EXPECT_EQ(window->childCount(), 2);
    for (const char* name : {"Text1", "Text2"}) {
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(&field(name));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->role(), QAccessible::EditableText) << name;
    }
}

// Text1 holds the focus from the start, and Tab moves to Text2.
TEST_F(FormWindowTest, Text1HasTheFocusAndTabLeadsToText2) {
    EXPECT_EQ(window_->focusWidget(), &field("Text1"));
    EXPECT_EQ(field("Text1").nextInFocusChain(), &field("Text2"));
}

// Each sampled point must match the picture at the same coordinates. A match at equal coordinates
// is what shows the picture is neither scaled nor offset.
TEST_F(FormWindowTest, ShowsThePictureUnscaledAtTheTopLeft) {
    const QImage screen = window_->grab().toImage();
    for (const QPoint at : {QPoint(0, 0), QPoint(670, 500), QPoint(1015, 740), QPoint(400, 100)})
        EXPECT_EQ(screen.pixel(at), picture().pixel(at)) << at.x() << "," << at.y();
}

// clicks_ counts calls of the handler. A click anywhere on the drawing area counts, including its
// corner at (0, 0).
TEST_F(FormWindowTest, AClickOnTheDrawingAreaRunsTheHandler) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, kClickPoint);
    EXPECT_EQ(clicks_, 1);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_EQ(clicks_, 2);
}

// Clicks that queued up during a run arrive close together, and Qt makes a double click of
// each pair: press, release, press, double click, release. Both clicks still count.
TEST_F(FormWindowTest, ADoubleClickIsTwoClicks) {
    const QPointF at = kClickPoint;
    // The events are sent directly, in the order Qt delivers them for two quick clicks, so the
    // double-click event itself reaches the window.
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

// Clicks on the fields do not reach the window's handler, and neither does the right button. A
// press released outside at (1500, 400) is not a click, and the later release with no press before
// it is not one either.
TEST_F(FormWindowTest, OtherMouseGesturesDoNotClick) {
    QTest::mouseClick(&field("Text1"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&field("Text2"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(window_.get(), Qt::RightButton, {}, kClickPoint);
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, kClickPoint);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, QPoint(1500, 400));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, kClickPoint);
    EXPECT_EQ(clicks_, 0);
}

TEST_F(FormWindowTest, TheHandlerWritesTheFields) {
    // A separate window with its own handler checks that the Form it receives writes into the
    // QLineEdit children found by name.
    FormWindow window(kDorvanelWindow, [](Form& form) {
        form.Text1().setText("dorvanel");
        form.Text2().setText(" ");
    });
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton, {}, kClickPoint);
    EXPECT_EQ(window.findChild<QLineEdit*>("Text1")->text(), "dorvanel");
    EXPECT_EQ(window.findChild<QLineEdit*>("Text2")->text(), " ");
}

} // namespace
} // namespace dorvanel
