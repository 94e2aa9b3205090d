#pragma once

#include "command_line.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <functional>

class QWidget;

namespace dorvanel {

class ClickRuns;

// What the window offers beyond a click, through its context menu and through keys that work
// whichever of its parts has the focus: Run (F5), Copy Picture (Ctrl+Shift+C), Save Picture As…
// (Ctrl+S) and Full Screen (F11). Run takes the click's own way, so pressed during a run it waits
// like a click.
//
// Chosen from the menu, an action works on what the window showed when the menu opened: on a
// desktop without a compositor, the menu's area is repainted with the picture as it closes.
class WindowActions final : public QObject {
public:
    // Asks the user where to save, starting from the suggested path; empty if they decline.
    using AskForPath = std::function<QString(QWidget& window, const QString& suggested)>;

    WindowActions(QWidget& window, ClickRuns& runs);

    // Qt's file dialog unless told otherwise.
    void setAskForPath(AskForPath askForPath) { askForPath_ = std::move(askForPath); }

    void showMenu(QPoint globalPosition);

    // The menu's two parts: what works on the runs and the picture, then how the window shows
    // them.
    enum class Section { Picture, View };

    // Puts the action at the end of its part of the menu and gives it its keys, on the whole
    // window.
    QAction& add(QAction& action, const QKeySequence& keys, Section section = Section::Picture);
    // Puts a menu of choices at the end of its part of the menu.
    void addMenu(QMenu& menu, Section section);

    // What the window shows, the fields included, at the screen's pixel ratio; while an action
    // chosen from the menu runs, what it showed as the menu opened.
    [[nodiscard]] QImage picture() const;

    void copyPicture();
    void savePictureAs();
    void toggleFullScreen();

    [[nodiscard]] static QString askWithFileDialog(QWidget& window, const QString& suggested);

    // What --help says of the window's own keys, before what the features add.
    [[nodiscard]] static WindowHelp help();

private:
    void keepPictureWhileMenuShows();
    // The entry the section's new entries go before.
    [[nodiscard]] QAction* endOf(Section section);

    QWidget& window_;
    ClickRuns& runs_;
    AskForPath askForPath_ = askWithFileDialog;
    QAction run_;
    QAction copy_;
    QAction save_;
    QAction fullScreen_;
    QMenu menu_;
    QAction* viewSection_;     // the line between the parts
    QImage shownAsMenuOpened_; // null but from the menu's opening to the end of its choice
};

} // namespace dorvanel
