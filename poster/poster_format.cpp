#include "poster_format.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMarginsF>

namespace dorvanel {

namespace {

constexpr PosterFormat kFormats[] = {
    {"png", PosterFormat::Kind::Picture, QT_TRANSLATE_NOOP("PosterFormat", "PNG image")},
    {"jpg", PosterFormat::Kind::Picture, QT_TRANSLATE_NOOP("PosterFormat", "JPEG image")},
    {"jpeg", PosterFormat::Kind::Picture, QT_TRANSLATE_NOOP("PosterFormat", "JPEG image")},
    {"pdf", PosterFormat::Kind::Pdf, QT_TRANSLATE_NOOP("PosterFormat", "PDF document")},
    {"svg", PosterFormat::Kind::Svg, QT_TRANSLATE_NOOP("PosterFormat", "SVG drawing")},
};

} // namespace

std::span<const PosterFormat> posterFormats() {
    return kFormats;
}

const PosterFormat* posterFormatFor(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const PosterFormat& format : kFormats) {
        if (extension == QLatin1String(format.extension))
            return &format;
    }
    return nullptr;
}

// Formats of one description share a filter: "JPEG image (*.jpg *.jpeg)".
QString posterNameFilters() {
    QStringList filters;
    QString description;
    QStringList patterns;
    const auto flush = [&] {
        if (!patterns.isEmpty())
            filters.append(QStringLiteral("%1 (%2)").arg(description, patterns.join(' ')));
        patterns.clear();
    };
    for (const PosterFormat& format : kFormats) {
        const QString translated = QCoreApplication::translate("PosterFormat", format.description);
        if (translated != description)
            flush();
        description = translated;
        patterns.append(QStringLiteral("*.") + QLatin1String(format.extension));
    }
    flush();
    return filters.join(QStringLiteral(";;"));
}

QPageLayout posterPageLayout(QPageSize::PageSizeId page, QPageLayout::Orientation orientation) {
    const double margin = kPosterMarginMillimetres;
    return QPageLayout(QPageSize(page), orientation, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

} // namespace dorvanel
