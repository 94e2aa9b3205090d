#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <functional>

class QWidget;

namespace dorvanel {

class ClickRuns;

// What the window offers beyond a click, through its context menu and through keys that work
// whichever of its parts has the focus: Run (F5), Copy Picture (Ctrl+Shift+C) and Save Picture
// As… (Ctrl+S). Run takes the click's own way, so pressed during a run it waits like a click.
class WindowActions final : public QObject {
public:
    // Asks the user where to save, starting from the suggested path; empty if they decline.
    using AskForPath = std::function<QString(QWidget& window, const QString& suggested)>;

    WindowActions(QWidget& window, ClickRuns& runs);

    // Qt's file dialog unless told otherwise.
    void setAskForPath(AskForPath askForPath) { askForPath_ = std::move(askForPath); }

    void showMenu(QPoint globalPosition);

    // What the window shows, the fields included, at the screen's pixel ratio.
    [[nodiscard]] QImage picture() const;

    void copyPicture();
    void savePictureAs();

    [[nodiscard]] static QString askWithFileDialog(QWidget& window, const QString& suggested);

private:
    QAction& addAction(QAction& action, const QKeySequence& keys);

    QWidget& window_;
    ClickRuns& runs_;
    AskForPath askForPath_ = askWithFileDialog;
    QAction run_;
    QAction copy_;
    QAction save_;
    QMenu menu_;
};

} // namespace dorvanel
