#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <span>

namespace dorvanel {

// What a file dialog and --help say of a table of file formats. Each row has its extension
// (without the dot), its name for people ("JPEG") and its description for a dialog's filter
// ("JPEG image"), translated in the context given. Rows of one description share a filter, and
// rows of one name a mention, in the table's order.

// The format the path's extension names, or null.
template <typename Format>
[[nodiscard]] const Format* formatFor(std::span<const Format> formats, const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const Format& format : formats) {
        if (extension == QLatin1String(format.extension))
            return &format;
    }
    return nullptr;
}

// "PNG image (*.png);;JPEG image (*.jpg *.jpeg)"
template <typename Format>
[[nodiscard]] QString nameFiltersOf(std::span<const Format> formats, const char* context) {
    QStringList filters;
    const char* described = nullptr;
    QStringList patterns;
    const auto flush = [&] {
        if (!patterns.isEmpty())
            filters.append(QStringLiteral("%1 (%2)").arg(
                QCoreApplication::translate(context, described), patterns.join(QLatin1Char(' '))));
        patterns.clear();
    };
    for (const Format& format : formats) {
        if (!described || QLatin1String(format.description) != QLatin1String(described))
            flush();
        described = format.description;
        patterns.append(QStringLiteral("*.") + QLatin1String(format.extension));
    }
    flush();
    return filters.join(QStringLiteral(";;"));
}

// ".png, .jpg, .jpeg, .pdf, .svg"
template <typename Format>
[[nodiscard]] QString extensionsOf(std::span<const Format> formats) {
    QStringList extensions;
    for (const Format& format : formats)
        extensions.append(QStringLiteral(".") + QLatin1String(format.extension));
    return extensions.join(QStringLiteral(", "));
}

// {"PNG", "JPEG", "PDF", "SVG"}
template <typename Format>
[[nodiscard]] QStringList formatNames(std::span<const Format> formats) {
    QStringList names;
    for (const Format& format : formats) {
        const QString name = QString::fromUtf8(format.name);
        if (names.isEmpty() || names.last() != name)
            names.append(name);
    }
    return names;
}

} // namespace dorvanel
