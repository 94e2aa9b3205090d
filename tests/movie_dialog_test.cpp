// The movie dialog from the keyboard, offscreen.
#include "movie_dialog.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace dorvanel {
namespace {

TEST(MovieDialog, ANameTypedAndEnterTakeTheDefaultsForTheRest) {
    const QString folder = QDir::tempPath();
    // Only the path is given; the cases expect a bare typed name to land in this path's folder and
    // to gain .mp4 when it has no suffix.
    const MovieRequest suggested{folder + "/dorvanel-2026-12-31-235959.mp4"};
    struct Case {
        const char* typed;
        QString path;
    };
    for (const Case& c :
         {Case{"night", folder + "/night.mp4"}, Case{"night.gif", folder + "/night.gif"},
          Case{"/elsewhere/run.webm", "/elsewhere/run.webm"}}) {
        MovieDialog dialog(nullptr, suggested);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QWidget* typedInto = QApplication::focusWidget();
        ASSERT_NE(typedInto, nullptr);
        // For an absolute path, Ctrl+A first selects the field's text so that the typed path
        // replaces it instead of joining it.
        if (c.typed[0] == '/')
            QTest::keyClick(typedInto, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typedInto, c.typed);
        QTest::keyClick(typedInto, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
        const MovieRequest request = dialog.request();
        EXPECT_EQ(request.path, c.path) << c.typed;
        // Nothing but the name was typed, so the seconds and the rate must come back as 10 and 60.
        EXPECT_EQ(request.seconds, 10);
        EXPECT_EQ(request.framesPerSecond, 60);
    }
}

} // namespace
} // namespace dorvanel
