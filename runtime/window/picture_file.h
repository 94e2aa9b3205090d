#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>

namespace dorvanel {

// Saves the picture in the format its file name's extension names, whole or not at all: what was
// in the file before stays until the new picture is complete. Gives the reason when it cannot.
[[nodiscard]] std::optional<QString> savePicture(const QImage& picture, const QString& path);

// Where a saved picture or movie goes unless the user says otherwise: the pictures folder, or the
// home folder where there is none; and its name, after the program and the moment.
[[nodiscard]] QString pictureFolder();
[[nodiscard]] QString pictureFileName(const QString& programName, const QDateTime& at,
                                      const QString& extension = QStringLiteral("png"));

} // namespace dorvanel
