#pragma once

#include "command_line.h"
#include "form_settings.h"
#include "picture_record.h"
#include "poster_format.h"
#include "poster_photograph.h"
#include "poster_scene.h"
#include "poster_writer.h"

#include <QAction>
#include <QObject>
#include <QPagedPaintDevice>
#include <QProgressDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace dorvanel {

class FormWindow;

// "Save Poster…" (Ctrl+Shift+P) and "Print…" (Ctrl+P) on a window: its picture as it stands,
// drawn again from the record of what made it, larger than the screen, as a PDF page, an SVG
// drawing or a printed page. Drawn and written on a thread of their own, with a progress dialog
// that can cancel them; the window goes on working meanwhile.
class PosterSaving final : public QObject {
public:
    using AskForPoster = std::function<std::optional<PosterRequest>(
        QWidget& window, const PosterRequest& suggested)>;
    // Sets up the printer, as the print dialog does; false if the user declines. The printer is
    // one of Qt's, a QPrinter.
    using AskForPrinter = std::function<bool(QWidget& window, QPagedPaintDevice& printer)>;

    // Records the window's picture from now on: make it before anything is drawn.
    PosterSaving(FormWindow& window, const FormSettings& settings, PosterPhotographs photographs);
    // Stops a poster under way, which then leaves no file.
    ~PosterSaving() override;

    // The poster dialog and Qt's print dialog unless told otherwise.
    void setAskForPoster(AskForPoster ask) { askPoster_ = std::move(ask); }
    void setAskForPrinter(AskForPrinter ask) { askPrinter_ = std::move(ask); }

    void savePoster();
    void print();

    [[nodiscard]] const PictureRecord& record() const noexcept { return record_; }
    // The window's picture as a poster at the pixel ratio would draw it, fields and all.
    [[nodiscard]] PosterScene scene(qreal pixelRatio) const;

    // What --help says of it.
    [[nodiscard]] static WindowHelp help();

    [[nodiscard]] QAction& saveAction() noexcept { return saveAction_; }
    [[nodiscard]] QAction& printAction() noexcept { return printAction_; }
    [[nodiscard]] bool isWriting() const noexcept { return worker_.joinable(); }
    // The progress dialog while a poster is drawn, else null.
    [[nodiscard]] QProgressDialog* progress() noexcept { return progress_.get(); }

private:
    using Job = std::function<WriteOutcome(const WriteProgress& progress)>;
    void start(const QString& label, const QString& failureText, Job job);
    [[nodiscard]] bool report(double done);
    void finish(const QString& failureText, const WriteOutcome& outcome);

    FormWindow& window_;
    const FormSettings& settings_;
    PosterPhotographs photographs_;
    PictureRecord record_;
    AskForPoster askPoster_;
    AskForPrinter askPrinter_;
    QAction saveAction_;
    QAction printAction_;
    std::unique_ptr<QPagedPaintDevice> printer_;

    std::thread worker_;
    std::atomic<bool> cancelled_ = false;
    std::unique_ptr<QProgressDialog> progress_;
};

} // namespace dorvanel
