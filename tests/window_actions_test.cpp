// What the window offers beyond a click, offscreen: its menu, its keys, the picture it copies and
// saves, and the press action assistive technology sees.
#include "message_box_answer.h"
#include "picture_file.h"
#include "qt_conversions.h"
#include "read_only_folder.h"
#include "shown_window.h"
#include "small_disk.h"
#include "text_field_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QExposeEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

namespace dorvanel {
namespace {

class WindowActionsTest : public ShownWindowTest {
protected:
    // Saves through the window's action to the path given, and gives the message box's text, if
    // one came.
    QString saveAs(const QString& path) {
        window_->actions().setAskForPath([path](QWidget&, const QString&) { return path; });
        const MessageBoxAnswer answer;
        window_->actions().savePictureAs();
        return answer.said();
    }

    [[nodiscard]] QImage drawnPicture() {
        window_->form().Circle(300.0f, 300.0f, 50.0f, kGreenValue, 1.0f);
        window_->form().presentAll();
        return window_->actions().picture();
    }
};

TEST_F(WindowActionsTest, TheCopiedAndSavedPictureIsWhatTheWindowShows) {
    const QImage shown = drawnPicture();
    EXPECT_EQ(shown.size(), clientSize(kDorvanelWindow));
    EXPECT_EQ(shown, window_->grab().toImage());
    EXPECT_TRUE(drawnNear(shown, 350, 300, kGreen)) << "the drawings are missing";
    EXPECT_EQ(shown.pixel(fieldRect(kDorvanelWindow.fields[0]).topLeft()),
              TextFieldWidget::kBorderColour)
        << "the field's border is missing";

    window_->actions().copyPicture();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(shown.format()), shown);

    const QTemporaryDir folder;
    const QString path = folder.filePath("picture.png");
    EXPECT_EQ(saveAs(path), QString());
    EXPECT_EQ(QImage(path).convertToFormat(shown.format()), shown);
}

TEST_F(WindowActionsTest, ASaveThatFailsSaysWhyAndLeavesNothing) {
    const QTemporaryDir scratch;
    const QTemporaryDir folder;
    const SmallDisk disk(256); // the window's picture is some 1.5 MB as PNG
    // The reasons it may give: a folder that cannot be written says so in the system's words,
    // which name the permission a user lacks, or the operation that even root may not make.
    struct Case {
        QString path;
        QStringList reasons;
    };
    const Case cases[] = {
        {readOnlyFolder(scratch) + "/picture.png", readOnlyReasons()},
        {folder.filePath("picture.xyz"), {"pictures cannot be written as .xyz files"}},
        {folder.filePath("picture"), {"no extension"}},
        {disk.filePath("picture.png"), {disk.reason()}},
        {folder.filePath("missing/picture.png"), {"No such file or directory"}},
    };
    for (const Case& c : cases) {
        const QString said = saveAs(c.path);
        EXPECT_TRUE(said.startsWith("Cannot save the picture as " + c.path + ": "))
            << said.toStdString();
        EXPECT_TRUE(std::any_of(c.reasons.begin(), c.reasons.end(), [&](const QString& reason) {
            return said.contains(reason);
        })) << said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.path)) << c.path.toStdString();
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(QDir(disk.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(WindowActionsTest, KeysWorkWhereverTheFocusIsAndTypingStillGoesToTheField) {
    QLineEdit& text1 = field("Text1");
    text1.setFocus();
    QTest::keyClicks(&text1, "ab");
    EXPECT_EQ(text1.text(), "nothing hereab");
    EXPECT_EQ(clicks_, 0);
    QTest::keyClick(&text1, Qt::Key_F5);
    EXPECT_EQ(clicks_, 1) << "F5 ran nothing";

    QString asked;
    window_->actions().setAskForPath([&](QWidget&, const QString& suggested) {
        asked = suggested;
        return QString();
    });
    QTest::keyClick(&field("Text2"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo(asked).fileName().startsWith("dorvanel-")) << asked.toStdString();
    EXPECT_TRUE(asked.endsWith(".png")) << asked.toStdString();
    EXPECT_EQ(QFileInfo(asked).absolutePath(), pictureFolder());

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&text1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "nothing copied";
}

TEST_F(WindowActionsTest, ARightClickOpensTheMenuAndRunsNothing) {
    const QPoint at = kClickPoint;
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window_->mapToGlobal(at));
    QCoreApplication::sendEvent(window_.get(), &event);
    auto* menu = window_->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text() + " " + action->shortcut().toString();
    EXPECT_EQ(entries, QStringList({"&Run F5", "&Copy Picture Ctrl+Shift+C",
                                    "&Save Picture As… Ctrl+S", " ", "&Full Screen F11"}));
    menu->actions().first()->trigger();
    EXPECT_EQ(clicks_, 1);
    menu->close();
}

// On an X11 desktop without a compositor, the closing menu's area is repainted with the picture,
// and that repaint may come before the chosen action runs.
TEST_F(WindowActionsTest, AnActionChosenFromTheMenuKeepsWhatTheWindowShowedAsTheMenuOpened) {
    const QImage shown = drawnPicture();
    window_->actions().showMenu(window_->mapToGlobal(QPoint(300, 300)));
    auto* menu = window_->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    menu->hide();
    QExposeEvent underTheMenu(QRegion(250, 250, 150, 150));
    QCoreApplication::sendEvent(window_->windowHandle(), &underTheMenu);
    const QList<QAction*> entries = menu->actions();
    const auto copy = std::find_if(entries.begin(), entries.end(), [](QAction* action) {
        return action->text() == "&Copy Picture";
    });
    ASSERT_NE(copy, entries.end());
    (*copy)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(shown.format()), shown)
        << "the menu's repaint reached the copy";

    // Once the choice is made, the window's picture is what it shows now.
    QCoreApplication::processEvents();
    window_->actions().copyPicture();
    EXPECT_FALSE(drawnNear(QGuiApplication::clipboard()->image().convertToFormat(shown.format()),
                           350, 300, kGreen));
}

// Assistive technology presses the window: the call returns at once, and the run follows.
TEST_F(WindowActionsTest, ThePressActionStartsARun) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
    ASSERT_NE(window, nullptr);
    QAccessibleActionInterface* actions = window->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    ASSERT_TRUE(actions->actionNames().contains(press));
    EXPECT_FALSE(actions->localizedActionDescription(press).isEmpty());
    actions->doAction(press);
    EXPECT_EQ(clicks_, 0) << "run inside the call";
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks_, 1);
}

} // namespace
} // namespace dorvanel
