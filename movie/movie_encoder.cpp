#include "movie_encoder.h"

#include "movie_encoder_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace dorvanel {

namespace {

// Beside the executable as installed, at the same place in the build tree, whose executables all
// sit one folder below its top.
QString movieEncoderModule() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(DORVANEL_MOVIE_ENCODER_FROM_BIN));
}

using OpenEncoder = DorvanelOpenMovieEncoder*;

// Loaded once and kept: the encoders it makes live in it. Null, with the reason, if it cannot be.
OpenEncoder loadModule(QString& failure) {
    static QString loadFailure;
    static const OpenEncoder open = [] {
        // Kept loaded to the end of the program.
        static QLibrary module(movieEncoderModule());
        const auto found = reinterpret_cast<OpenEncoder>(module.resolve(kMovieEncoderEntry));
        if (!found)
            loadFailure = QCoreApplication::translate("MovieEncoder",
                                                      "the movie encoder cannot be loaded (%1)")
                              .arg(module.errorString());
        return found;
    }();
    failure = loadFailure;
    return open;
}

} // namespace

std::unique_ptr<MovieEncoder> openMovieEncoder(const QString& path, const MovieFormat& format,
                                               QSize size, int rate,
                                               const std::vector<QImage>& paletteSamples,
                                               QString& failure) {
    const OpenEncoder open = loadModule(failure);
    if (!open)
        return nullptr;
    return std::unique_ptr<MovieEncoder>(open(path, format, size, rate, paletteSamples, failure));
}

} // namespace dorvanel
