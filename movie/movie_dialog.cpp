/*
 * Builds the movie dialog on the save-file dialog. The suggested request fills the path, a seconds
 * box bounded by MovieRequest's limits and a list of its allowed rates, and request() reads all
 * three back.
 */
#include "movie_dialog.h"

#include "movie_format.h"

#include <QCoreApplication>

namespace dorvanel {

MovieDialog::MovieDialog(QWidget* parent, const MovieRequest& suggested)
    : SaveFileDialog(parent, suggested.path,
                     {QCoreApplication::translate("MovieDialog", "Save Run As Movie"),
                      movieNameFilters(), QLatin1String(movieFormats().front().extension)}) {
    seconds_.setRange(MovieRequest::kShortest, MovieRequest::kLongest);
    seconds_.setValue(suggested.seconds);
    seconds_.setSuffix(QCoreApplication::translate("MovieDialog", " s"));
    for (const int rate : MovieRequest::kRates)
        rate_.addItem(QCoreApplication::translate("MovieDialog", "%1 frames a second").arg(rate),
                      rate);
    // findData gives -1 for a rate not in kRates, which leaves nothing chosen; request() then
    // reads a rate of 0, which writeMovie refuses.
    rate_.setCurrentIndex(rate_.findData(suggested.framesPerSecond));
    addRow(QCoreApplication::translate("MovieDialog", "&Length:"), seconds_);
    addRow(QCoreApplication::translate("MovieDialog", "Frame &rate:"), rate_);
}

MovieRequest MovieDialog::request() const {
    return {path(), seconds_.value(), rate_.currentData().toInt()};
}

} // namespace dorvanel
