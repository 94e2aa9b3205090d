#include "picture_file.h"

#include "whole_write.h"

#include <QBuffer>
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
    // Encoded in memory first, then written in one go: a full disk or a failing device is then
    // the file's to say, in the system's words, where the writer would know only that its output
    // stopped ("Unknown error").
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    if (!writer.write(picture))
        return writer.errorString();
    QSaveFile file(path);
    // Unbuffered, so that nothing is held back to fail at the commit, which loses the reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (!writeWhole(file, encoded.data().constData(), encoded.size())) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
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
