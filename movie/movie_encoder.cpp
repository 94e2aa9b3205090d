/*
 * Opens a movie encoder by resolving the encoder module's one entry by name and calling it. A
 * module that cannot be loaded becomes a translated reason in failure.
 */
#include "movie_encoder.h"

#include "movie_encoder_module.h"
#include "program_module.h"

#include <QCoreApplication>

namespace dorvanel {

namespace {

using OpenEncoder = DorvanelOpenMovieEncoder*;

OpenEncoder loadModule(QString& failure) {
    QString reason;
    const auto open = reinterpret_cast<OpenEncoder>(
        resolveModuleEntry(DORVANEL_MOVIE_ENCODER_MODULE, kMovieEncoderEntry, reason));
    if (!open)
        failure =
            QCoreApplication::translate("MovieEncoder", "the movie encoder cannot be loaded (%1)")
                .arg(reason);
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
    // The entry hands over ownership, so its pointer is wrapped at once; a null from it stays
    // null, with failure set by the entry.
    return std::unique_ptr<MovieEncoder>(open(path, format, size, rate, paletteSamples, failure));
}

} // namespace dorvanel
