/*
 * Holds the table of poster formats and builds the lookups and the dialog's filters on the shared
 * file-format helpers.
 */
#include "poster_format.h"

#include "file_formats.h"

#include <QCoreApplication>
#include <QMarginsF>

namespace dorvanel {

namespace {

// The order matters: png comes first and is the default, and jpg comes before jpeg, so jpg is the
// extension suggested for JPEG. The descriptions are only marked for translation, in the context
// passed to nameFiltersOf.
constexpr PosterFormat kFormats[] = {
    {"png", PosterFormat::Kind::Picture, "PNG", QT_TRANSLATE_NOOP("PosterFormat", "PNG image")},
    {"jpg", PosterFormat::Kind::Picture, "JPEG", QT_TRANSLATE_NOOP("PosterFormat", "JPEG image")},
    {"jpeg", PosterFormat::Kind::Picture, "JPEG", QT_TRANSLATE_NOOP("PosterFormat", "JPEG image")},
    {"pdf", PosterFormat::Kind::Pdf, "PDF", QT_TRANSLATE_NOOP("PosterFormat", "PDF document")},
    {"svg", PosterFormat::Kind::Svg, "SVG", QT_TRANSLATE_NOOP("PosterFormat", "SVG drawing")},
};

} // namespace

std::span<const PosterFormat> posterFormats() {
    return kFormats;
}

const PosterFormat* posterFormatFor(const QString& path) {
    return formatFor(posterFormats(), path);
}

QString posterNameFilters() {
    return nameFiltersOf(posterFormats(), "PosterFormat");
}

QPageLayout posterPageLayout(QPageSize::PageSizeId page, QPageLayout::Orientation orientation) {
    const double margin = kPosterMarginMillimetres;
    // The same margin on all four sides, with the unit given as millimetres.
    return QPageLayout(QPageSize(page), orientation, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

} // namespace dorvanel
