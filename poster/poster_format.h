#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <span>

namespace dorvanel {

// A kind of poster file, told by its name's extension.
// The names and the description are as file_formats.h has them, the description translated in
// the "PosterFormat" context.
struct PosterFormat {
    enum class Kind { Picture, Pdf, Svg };
    const char* extension; // without the dot; the first of a kind is the one suggested
    Kind kind;
    const char* name;
    const char* description;
};

// Every format, in the order the dialog offers them; the first is the default.
[[nodiscard]] std::span<const PosterFormat> posterFormats();
// The format the path's extension names, or null.
[[nodiscard]] const PosterFormat* posterFormatFor(const QString& path);
// A file dialog's filters, one for each kind, from the table.
[[nodiscard]] QString posterNameFilters();

// How many times the window's size a picture poster is.
inline constexpr int kPosterScales[] = {2, 4, 8};
inline constexpr int kDefaultPosterScale = 4;

// The pages a PDF poster or a print may have, by the names the command line takes.
struct PosterPage {
    const char* name;
    QPageSize::PageSizeId id;
};
inline constexpr PosterPage kPosterPages[] = {{"A4", QPageSize::A4},
                                              {"A3", QPageSize::A3},
                                              {"A2", QPageSize::A2},
                                              {"Letter", QPageSize::Letter},
                                              {"Tabloid", QPageSize::Tabloid}};
inline constexpr QPageSize::PageSizeId kDefaultPosterPage = QPageSize::A3;
inline constexpr QPageLayout::Orientation kDefaultPosterOrientation = QPageLayout::Landscape;
// The margin around the picture on every side, in millimetres.
inline constexpr double kPosterMarginMillimetres = 10;
// The resolution of a PDF poster's page and of its photograph.
inline constexpr int kPosterDotsPerInch = 300;

// A page of the size and orientation with the poster's margins.
[[nodiscard]] QPageLayout posterPageLayout(QPageSize::PageSizeId page,
                                           QPageLayout::Orientation orientation);

// What a user asks for: the file, and the scale of a picture or the page of a PDF.
struct PosterRequest {
    QString path;
    int scale = kDefaultPosterScale;
    QPageSize::PageSizeId page = kDefaultPosterPage;
    QPageLayout::Orientation orientation = kDefaultPosterOrientation;
};

} // namespace dorvanel
