/*
 * Writes a PosterScene to a file in the format the request path's extension picks. A picture is
 * drawn on a canvas at the request's scale, a PDF page goes through QPdfWriter, and an SVG drawing
 * goes through writeSvgPoster. Each writer opens a PosterFile first and ends in its commit, cancel
 * or fail. paintPosterPage fits the area within a page's paint rectangle and centres it, for both
 * the PDF writer and printing. fitScale and posterPixelRatio give the device-pixel ratios the
 * scene's looks and photograph are made at.
 */
#include "poster_writer.h"

#include "file_formats.h"
#include "poster_file.h"
#include "svg_poster.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <algorithm>

namespace dorvanel {

namespace {

constexpr int kJpegQuality = 95;

// The page's painter starts at the paint rectangle's corner.
QRectF pagePaintRect(const PosterRequest& request, int dotsPerInch) {
    // The layout's paint rectangle has its margin offset; only its size is kept, since the
    // painter's origin is already that corner.
    const QRect paint =
        posterPageLayout(request.page, request.orientation).paintRectPixels(dotsPerInch);
    return QRectF(QPointF(0, 0), paint.size());
}

// The photograph is the poster's canvas where it covers the whole area: never held twice.
QImage canvasFor(const PosterScene& scene, int scale, QImage photograph) {
    // At scale 3 a 500×300 area needs a 1500×900 canvas; a photograph of exactly that size becomes
    // the canvas itself.
    const QSize pixels = scene.size() * scale;
    if (photograph.size() == pixels) {
        // The photograph is moved in so the conversion can reuse its pixels rather than copy them.
        QImage canvas = std::move(photograph).convertToFormat(QImage::Format_RGB32);
        canvas.setDevicePixelRatio(scale);
        return canvas;
    }
    // Otherwise the background fills the canvas and the photograph covers its part from the
    // top-left corner.
    QImage canvas(pixels, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(scene.style.background);
    QPainter painter(&canvas);
    painter.drawImage(QPointF(0, 0), photograph);
    return canvas;
}

// The file is opened first: a folder that cannot take it is said before the drawing, not after.
WriteOutcome writePicture(const PosterScene& scene, const PosterRequest& request,
                          const WriteProgress& progress) {
    PosterFile file(request.path);
    if (!file.open())
        return file.fail({});
    // A null photograph fails the poster, leaving no file.
    QImage photograph = scene.photographAt(request.scale);
    if (photograph.isNull())
        return file.fail(unreadablePhotograph());
    QImage canvas = canvasFor(scene, request.scale, std::move(photograph));
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawing takes the first half of the progress: a drawing half done reports 0.25.
        const WriteProgress drawing = [&](double done) { return !progress || progress(done / 2); };
        // A null photograph is passed because the canvas already holds it.
        if (!scene.paintArea(painter, QImage(), drawing))
            return file.cancel();
        scene.paintFields(painter);
    }
    // Encoding reports no progress, so the bar stops at half until the file is written.
    if (progress && !progress(0.5))
        return file.cancel();
    // The lowercased suffix names the image format: "Poster.JPG" is written as "jpg".
    QImageWriter writer(&file.device(), QFileInfo(request.path).suffix().toLower().toLatin1());
    // The quality is set whatever the suffix names.
    writer.setQuality(kJpegQuality);
    if (!writer.write(canvas))
        return file.fail(writer.errorString());
    return file.commit();
}

WriteOutcome writePdf(const PosterScene& scene, const PosterRequest& request,
                      const WriteProgress& progress) {
    PosterFile file(request.path);
    if (!file.open())
        return file.fail({});
    bool going = true;
    {
        QPdfWriter pdf(&file.device());
        pdf.setResolution(kPosterDotsPerInch);
        pdf.setPageLayout(posterPageLayout(request.page, request.orientation));
        pdf.setTitle(QCoreApplication::applicationName());
        pdf.setCreator(QCoreApplication::applicationName());
        QPainter painter(&pdf);
        going = paintPosterPage(painter, scene, pagePaintRect(request, kPosterDotsPerInch),
                                kPosterDotsPerInch, progress);
    }
    if (!going)
        return file.cancel();
    return file.commit();
}

} // namespace

QString emptyArea() {
    return QCoreApplication::translate("PosterWriter", "the window has no drawing area to show");
}

qreal fitScale(QSize area, QSizeF within) {
    // Example: an 800×600 area within 4800×3000 gives min(6, 5) = 5, so the whole area fits.
    return std::min(within.width() / area.width(), within.height() / area.height());
}

qreal posterPixelRatio(const PosterRequest& request, QSize area) {
    const PosterFormat* format = posterFormatFor(request.path);
    // A PDF is fitted to its page at the poster resolution, an SVG uses the default scale, and
    // pictures and unknown extensions use the request's scale.
    if (format && format->kind == PosterFormat::Kind::Pdf)
        return fitScale(area, pagePaintRect(request, kPosterDotsPerInch).size());
    if (format && format->kind == PosterFormat::Kind::Svg)
        return kDefaultPosterScale;
    return request.scale;
}

bool paintPosterPage(QPainter& painter, const PosterScene& scene, const QRectF& paintRect,
                     int dotsPerInch, const WriteProgress& progress) {
    const qreal scale = fitScale(scene.size(), paintRect.size());
    const QSizeF shown = QSizeF(scene.size()) * scale;
    // Centring: an 800×600 area at scale 5 is 4000×3000, so on a 4800×3000 rectangle the corner is
    // at (400, 0).
    const QPointF corner = paintRect.center() - QPointF(shown.width(), shown.height()) / 2;
    // The photograph at the page's resolution, whatever the printer's, up to the poster's.
    const qreal photographScale = scale * std::min(1.0, qreal(kPosterDotsPerInch) / dotsPerInch);
    const QImage photograph = scene.photographAt(photographScale);
    painter.save();
    // Translate first, then scale, so the area's coordinates land on the centred rectangle.
    painter.translate(corner);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool going = scene.paintArea(painter, photograph, progress);
    // Fields are painted only if the area was not cancelled.
    if (going)
        scene.paintFields(painter);
    painter.restore();
    return going;
}

WriteOutcome writePoster(const PosterScene& scene, const PosterRequest& request,
                         const WriteProgress& progress) {
    // An empty area fails before the path's format is even looked at.
    if (scene.size().isEmpty())
        return {WriteOutcome::Status::Failed, emptyArea()};
    const PosterFormat* format = posterFormatFor(request.path);
    if (!format)
        return {WriteOutcome::Status::Failed,
                QCoreApplication::translate("PosterWriter", "posters are written as %1 files")
                    .arg(extensionsOf(posterFormats()))};
    switch (format->kind) {
    case PosterFormat::Kind::Picture:
        return writePicture(scene, request, progress);
    case PosterFormat::Kind::Pdf:
        return writePdf(scene, request, progress);
    case PosterFormat::Kind::Svg:
        return writeSvgPoster(scene, request.path, progress);
    }
    // Reached only by a kind the switch does not name.
    return {WriteOutcome::Status::Failed, {}};
}

} // namespace dorvanel
