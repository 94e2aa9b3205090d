#pragma once

// The movie encoder module's one entry, declared once for both its sides: the module that
// defines it (and checks its definition against this), and the program that finds it by name
// when it loads the module.
#include "movie_encoder.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <vector>

extern "C" {
using DorvanelOpenMovieEncoder = dorvanel::MovieEncoder*(const QString& path,
                                                         const dorvanel::MovieFormat& format,
                                                         QSize size, int rate,
                                                         const std::vector<QImage>& paletteSamples,
                                                         QString& failure);
// An encoder the caller owns, or null with the reason.
Q_DECL_EXPORT DorvanelOpenMovieEncoder dorvanelOpenMovieEncoder;
}

namespace dorvanel {

// The entry's name, as the module exports it.
inline constexpr char kMovieEncoderEntry[] = "dorvanelOpenMovieEncoder";

} // namespace dorvanel
