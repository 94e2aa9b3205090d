#include "window_actions.h"

#include "click_runs.h"
#include "picture_file.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace dorvanel {

WindowActions::WindowActions(QWidget& window, ClickRuns& runs)
    : window_(window), runs_(runs), run_(QCoreApplication::translate("WindowActions", "&Run")),
      copy_(QCoreApplication::translate("WindowActions", "&Copy Picture")),
      save_(QCoreApplication::translate("WindowActions", "&Save Picture As…")),
      fullScreen_(QCoreApplication::translate("WindowActions", "&Full Screen")), menu_(&window),
      viewSection_(menu_.addSeparator()) {
    keepPictureWhileMenuShows();
    connect(&add(run_, Qt::Key_F5), &QAction::triggered, this, [this] { runs_.click(); });
    connect(&add(copy_, Qt::CTRL | Qt::SHIFT | Qt::Key_C), &QAction::triggered, this,
            &WindowActions::copyPicture);
    connect(&add(save_, QKeySequence::Save), &QAction::triggered, this,
            &WindowActions::savePictureAs);
    fullScreen_.setCheckable(true);
    connect(&add(fullScreen_, Qt::Key_F11, Section::View), &QAction::triggered, this,
            &WindowActions::toggleFullScreen);
    // The desktop may change it too.
    connect(&menu_, &QMenu::aboutToShow, this,
            [this] { fullScreen_.setChecked(window_.isFullScreen()); });
}

// On the window itself, so that its keys work whichever child has the focus.
QAction& WindowActions::add(QAction& action, const QKeySequence& keys, Section section) {
    action.setShortcut(keys);
    action.setShortcutContext(Qt::WindowShortcut);
    window_.addAction(&action);
    menu_.insertAction(endOf(section), &action);
    return action;
}

void WindowActions::addMenu(QMenu& menu, Section section) {
    menu_.insertMenu(endOf(section), &menu);
}

// The window's own Full Screen stays last.
QAction* WindowActions::endOf(Section section) {
    if (section == Section::Picture)
        return viewSection_;
    return menu_.actions().contains(&fullScreen_) ? &fullScreen_ : nullptr;
}

void WindowActions::showMenu(QPoint globalPosition) {
    menu_.popup(globalPosition);
}

QImage WindowActions::picture() const {
    return shownAsMenuOpened_.isNull() ? window_.grab().toImage() : shownAsMenuOpened_;
}

// The menu hides before the chosen action runs, and the repaint of its area may come first. So the
// picture is taken as the menu opens and let go once the choice is made: a queued call comes after
// the event that chose, and the action runs inside that event.
void WindowActions::keepPictureWhileMenuShows() {
    connect(&menu_, &QMenu::aboutToShow, this,
            [this] { shownAsMenuOpened_ = window_.grab().toImage(); });
    connect(&menu_, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { shownAsMenuOpened_ = QImage(); }, Qt::QueuedConnection);
    });
}

void WindowActions::copyPicture() {
    QGuiApplication::clipboard()->setImage(picture());
}

void WindowActions::savePictureAs() {
    const QImage shown = picture();
    const QString suggested = QDir(pictureFolder())
                                  .filePath(pictureFileName(QCoreApplication::applicationName(),
                                                            QDateTime::currentDateTime()));
    const QString path = askForPath_(window_, suggested);
    if (path.isEmpty())
        return;
    if (const auto failure = savePicture(shown, path))
        QMessageBox::warning(
            &window_, QCoreApplication::applicationName(),
            QCoreApplication::translate("WindowActions", "Cannot save the picture as %1: %2.")
                .arg(path, *failure));
}

void WindowActions::toggleFullScreen() {
    if (window_.isFullScreen())
        window_.showNormal();
    else
        window_.showFullScreen();
    fullScreen_.setChecked(window_.isFullScreen());
}

WindowHelp WindowActions::help() {
    return {QT_TRANSLATE_NOOP(
        "CommandLine",
        "In the window: a click on the picture, F5 or the context menu's Run starts a run;\n"
        "Ctrl+Shift+C copies the picture, Ctrl+S saves it. F11 shows the window full\n"
        "screen, and Escape leaves it.\n")};
}

// A name typed without an extension is saved as PNG.
QString WindowActions::askWithFileDialog(QWidget& window, const QString& suggested) {
    QFileDialog dialog(&window, QCoreApplication::translate("WindowActions", "Save Picture As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(
        {QCoreApplication::translate("WindowActions", "PNG image (*.png)"),
         QCoreApplication::translate("WindowActions", "JPEG image (*.jpg *.jpeg)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggested);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace dorvanel
