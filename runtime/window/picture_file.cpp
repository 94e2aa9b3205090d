#include "picture_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

namespace dorvanel {

std::optional<QString> savePicture(const QImage& picture, const QString& path) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty())
        return QCoreApplication::translate(
            "PictureFile", "the name has no extension to choose the format by (.png, .jpg)");
    if (!QImageWriter::supportedImageFormats().contains(format))
        return QCoreApplication::translate("PictureFile", "pictures cannot be written as .%1 files")
            .arg(QString::fromLatin1(format));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, format);
    if (!writer.write(picture)) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QString pictureFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString pictureFileName(const QString& programName, const QDateTime& at, const QString& extension) {
    return programName + at.toString(QStringLiteral("-yyyy-MM-dd-HHmmss.")) + extension;
}

} // namespace dorvanel
