/*
 * Extends the save dialog with combo boxes for the scale, the page and the orientation; each entry
 * keeps its value as item data, which request reads back. followFormat opens only the boxes that
 * the typed name's format uses, checked again at each edit of the file field. The suggested
 * extension is the first format's.
 */
#include "poster_dialog.h"

#include <QCoreApplication>

namespace dorvanel {

PosterDialog::PosterDialog(QWidget* parent, const PosterRequest& suggested)
    : SaveFileDialog(parent, suggested.path,
                     {QCoreApplication::translate("PosterDialog", "Save Poster"),
                      posterNameFilters(), QLatin1String(posterFormats().front().extension)}) {
    for (const int scale : kPosterScales)
        scale_.addItem(
            QCoreApplication::translate("PosterDialog", "%1 × the window's size").arg(scale),
            scale);
    // An entry is selected only if the suggested scale is one of kPosterScales; findData gives -1
    // otherwise, and then no entry is selected.
    scale_.setCurrentIndex(scale_.findData(suggested.scale));
    for (const PosterPage& page : kPosterPages)
        page_.addItem(QLatin1String(page.name), page.id);
    page_.setCurrentIndex(page_.findData(suggested.page));
    orientation_.addItem(QCoreApplication::translate("PosterDialog", "Landscape"),
                         QPageLayout::Landscape);
    orientation_.addItem(QCoreApplication::translate("PosterDialog", "Portrait"),
                         QPageLayout::Portrait);
    orientation_.setCurrentIndex(orientation_.findData(suggested.orientation));
    addRow(QCoreApplication::translate("PosterDialog", "&Scale (PNG, JPEG):"), scale_);
    addRow(QCoreApplication::translate("PosterDialog", "&Page (PDF):"), page_);
    addRow(QCoreApplication::translate("PosterDialog", "&Orientation (PDF):"), orientation_);

    // Re-checks at every edit of the name; the call after this one sets the boxes for the
    // suggested path.
    connect(&fileField(), &QLineEdit::textChanged, this, [this] { followFormat(); });
    followFormat();
}

void PosterDialog::followFormat() {
    const PosterFormat* format = posterFormatFor(path());
    const bool pdf = format && format->kind == PosterFormat::Kind::Pdf;
    // With no format recognised, as for a name with no extension, the scale stays open while the
    // page and orientation are closed.
    scale_.setEnabled(!format || format->kind == PosterFormat::Kind::Picture);
    page_.setEnabled(pdf);
    orientation_.setEnabled(pdf);
}

PosterRequest PosterDialog::request() const {
    // Each value comes from its entry's item data, and the page and orientation are cast back to
    // their Qt enums.
    return {path(), scale_.currentData().toInt(),
            static_cast<QPageSize::PageSizeId>(page_.currentData().toInt()),
            static_cast<QPageLayout::Orientation>(orientation_.currentData().toInt())};
}

} // namespace dorvanel
