#pragma once

#include "poster_format.h"
#include "poster_scene.h"
#include "write_outcome.h"

#include <QPainter>
#include <QRectF>
#include <QString>

namespace dorvanel {

// Writes the poster the request asks for, in the format its path's extension names, whole or
// not at all: a PNG or JPEG picture at the request's scale, a PDF page, or an SVG drawing.
// Runs on any thread.
[[nodiscard]] WriteOutcome writePoster(const PosterScene& scene, const PosterRequest& request,
                                       const WriteProgress& progress = {});

// Why an area of no size makes no poster and no page.
[[nodiscard]] QString emptyArea();

// The device pixels to an area pixel that fit the area within the rectangle's size.
[[nodiscard]] qreal fitScale(QSize area, QSizeF within);

// How many device pixels the poster gives a pixel of the window's area: what its photograph and
// its fields' looks are drawn at.
[[nodiscard]] qreal posterPixelRatio(const PosterRequest& request, QSize area);

// The picture fitted within a page's paint rectangle, in device pixels at the resolution, and
// centred on it: the drawings as vectors, the trace as text, the photograph at the resolution up
// to `photographDotsPerInch`. What a PDF poster's page and a printed page hold.
bool paintPosterPage(QPainter& painter, const PosterScene& scene, const QRectF& paintRect,
                     int dotsPerInch, const WriteProgress& progress = {});

} // namespace dorvanel
