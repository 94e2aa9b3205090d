/*
 * Writes a PosterScene as an SVG document whose units are area pixels. It holds a background
 * rectangle, the print photograph embedded as data, and the flattened picture as PNG data. Each
 * stretch of drawings becomes a clipped group of lines, ellipses and text, and the fields' looks
 * become PNG images. SvgPoster streams these through one QXmlStreamWriter in that order, so later
 * elements are drawn over earlier ones, and clips_ keeps each clip path's id distinct.
 * writeSvgPoster turns SvgPoster's result into a PosterFile commit, cancel or failure.
 */
#include "svg_poster.h"

#include "display_text.h"
#include "poster_file.h"
#include "qt_conversions.h"
#include "surface_form.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QXmlStreamWriter>

namespace dorvanel {

namespace {

QString number(double value) {
    return QString::number(value, 'g', 7);
}

// Gives "data:<type>;base64," followed by the bytes in base64, for an image's href.
QString dataUrl(const char* type, const QByteArray& bytes) {
    return QStringLiteral("data:%1;base64,").arg(QLatin1String(type)) +
           QString::fromLatin1(bytes.toBase64());
}

// Encodes the image as PNG in memory, for embedding.
QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class SvgPoster {
public:
    SvgPoster(const PosterScene& scene, QIODevice& device)
        : scene_(scene), drawer_(scene.style), xml_(&device) {}

    // NoPhotograph is kept apart from Cancelled so the caller can report the unreadable
    // photograph.
    enum class Result { Written, Cancelled, NoPhotograph };
    Result write(const WriteProgress& progress);

private:
    void writeRect(const QRectF& rect) {
        xml_.writeAttribute("x", number(rect.x()));
        xml_.writeAttribute("y", number(rect.y()));
        xml_.writeAttribute("width", number(rect.width()));
        xml_.writeAttribute("height", number(rect.height()));
    }
    void writeImage(const QRectF& rect, const QString& url) {
        xml_.writeStartElement("image");
        writeRect(rect);
        // Stretched to the rectangle exactly, as a painter draws an image into a rectangle.
        xml_.writeAttribute("preserveAspectRatio", "none");
        // The xlink prefix is the namespace write() declares on the root.
        xml_.writeAttribute("xlink:href", url);
        xml_.writeEndElement();
    }
    void writeClip(const QString& id, const QRegion& shown);
    void startShown(const QRegion& shown);
    bool writePhotograph();
    void writeDrawing(const RecordedPicture::Drawing& drawing);
    void writeFields();

    const PosterScene& scene_;
    AreaDrawer drawer_;
    QXmlStreamWriter xml_;
    int clips_ = 0;
};

// The clip keeps the part of the area where the drawings inside still show.
void SvgPoster::writeClip(const QString& id, const QRegion& shown) {
    xml_.writeStartElement("clipPath");
    xml_.writeAttribute("id", id);
    // A QRegion iterates its rectangles; the clip path is their union.
    for (const QRect& rect : shown) {
        xml_.writeStartElement("rect");
        writeRect(rect);
        xml_.writeEndElement();
    }
    xml_.writeEndElement();
}

// The clip path stands before the group it clips, whose attributes come first.
void SvgPoster::startShown(const QRegion& shown) {
    // A group shown over the whole area needs no clip path.
    if (shown == QRegion(QRect(QPoint(0, 0), scene_.size()))) {
        xml_.writeStartElement("g");
        return;
    }
    // Ids run "shown0", "shown1" and so on, one per clipped group.
    const QString id = QStringLiteral("shown%1").arg(clips_++);
    writeClip(id, shown);
    xml_.writeStartElement("g");
    xml_.writeAttribute("clip-path", QStringLiteral("url(#%1)").arg(id));
}

// The print photograph's own bytes, placed as the window places its photograph.
bool SvgPoster::writePhotograph() {
    // Both files must be readable: the print file gives the bytes, and the window photograph's
    // size gives the placement.
    QFile file(scene_.photographs.print);
    const QSize windowPicture = QImageReader(scene_.photographs.window).size();
    if (!file.open(QIODevice::ReadOnly) || windowPicture.isEmpty())
        return false;
    // Placed by the window photograph's size, so the print photograph covers the same part of the
    // area; the data URL names its bytes image/jpeg.
    writeImage(
        photographPlace(QSizeF(windowPicture), QSizeF(scene_.size()), scene_.picture.placement),
        dataUrl("image/jpeg", file.readAll()));
    return true;
}

void SvgPoster::writeDrawing(const RecordedPicture::Drawing& drawing) {
    if (const auto* ellipse = std::get_if<RecordedPicture::Ellipse>(&drawing)) {
        const Radii radii = ellipseRadii(ellipse->radius, ellipse->aspect);
        const QString colour = toQColor(ellipse->colour).name();
        // A zero vertical radius is written as a line from x − h to x + h: at x = 100 with h = 20,
        // from 80 to 120.
        if (radii.vertical == 0) {
            xml_.writeStartElement("line");
            xml_.writeAttribute("x1", number(ellipse->x - radii.horizontal));
            xml_.writeAttribute("y1", number(ellipse->y));
            xml_.writeAttribute("x2", number(ellipse->x + radii.horizontal));
            xml_.writeAttribute("y2", number(ellipse->y));
        } else {
            xml_.writeStartElement("ellipse");
            xml_.writeAttribute("cx", number(ellipse->x));
            xml_.writeAttribute("cy", number(ellipse->y));
            xml_.writeAttribute("rx", number(radii.horizontal));
            xml_.writeAttribute("ry", number(radii.vertical));
        }
        // Only the stroke is set here; the group sets no fill and the pen width.
        xml_.writeAttribute("stroke", colour);
        xml_.writeEndElement();
        return;
    }
    const auto& printed = std::get<RecordedPicture::Printed>(drawing);
    xml_.writeStartElement("text");
    xml_.writeAttribute("x", number(printed.x));
    // An SVG text's y sets its baseline, so the recorded y is moved down by the drawer's ascent.
    xml_.writeAttribute("y", number(printed.y + drawer_.ascent()));
    xml_.writeAttribute("fill", scene_.style.text.name());
    xml_.writeCharacters(QString::fromStdString(displayText(printed.value)));
    xml_.writeEndElement();
}

void SvgPoster::writeFields() {
    if (!scene_.fields)
        return;
    for (int field = 0; field < 2; ++field) {
        const QImage look = scene_.fields->look(field, scene_.texts[std::size_t(field)]);
        // Each field's look is embedded as a PNG in the field's rectangle.
        writeImage(scene_.fields->rect(field), dataUrl("image/png", pngOf(look)));
    }
}

SvgPoster::Result SvgPoster::write(const WriteProgress& progress) {
    const QSize size = scene_.size();
    const DrawingStyle& style = scene_.style;
    xml_.writeStartDocument();
    xml_.writeStartElement("svg");
    xml_.writeDefaultNamespace("http://www.w3.org/2000/svg");
    xml_.writeNamespace("http://www.w3.org/1999/xlink", "xlink");
    xml_.writeAttribute("version", "1.1");
    // Width and height equal the viewBox, so one unit is one area pixel.
    xml_.writeAttribute("width", QString::number(size.width()));
    xml_.writeAttribute("height", QString::number(size.height()));
    xml_.writeAttribute("viewBox",
                        QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
    xml_.writeTextElement("title", QCoreApplication::applicationName());
    // The background is written first, under everything else.
    xml_.writeStartElement("rect");
    writeRect(QRectF(QPointF(0, 0), size));
    xml_.writeAttribute("fill", style.background.name());
    xml_.writeEndElement();
    // An unreadable photograph stops the document midway; writeSvgPoster then fails the file.
    if (!writePhotograph())
        return Result::NoPhotograph;
    if (!scene_.picture.flattened.picture.isNull()) {
        startShown(scene_.picture.flattenedShown());
        writeImage(QRectF(QPointF(0, 0), size),
                   dataUrl("image/png", pngOf(scene_.picture.flattened.picture)));
        xml_.writeEndElement();
    }
    const auto& drawings = scene_.picture.drawings;
    for (const RecordedPicture::Stretch& stretch : scene_.picture.stretches()) {
        if (stretch.begin == stretch.end)
            continue;
        startShown(stretch.shown);
        // Attributes on the group are shared by every drawing inside it.
        xml_.writeAttribute("fill", "none");
        xml_.writeAttribute("stroke-width", QString::number(style.penWidth));
        xml_.writeAttribute("stroke-linecap", "square");
        xml_.writeAttribute("font-family", drawer_.fontFamily());
        xml_.writeAttribute("font-size", number(drawer_.fontPixelSize()) + QStringLiteral("px"));
        for (std::size_t i = stretch.begin; i < stretch.end; ++i) {
            writeDrawing(drawings[i]);
            // Progress is asked every 4096 drawings as a fraction of all drawings; stopping leaves
            // the document unfinished, and the file is cancelled.
            if (progress && i % kDrawingsPerProgress == 0 &&
                !progress(double(i) / double(drawings.size())))
                return Result::Cancelled;
        }
        xml_.writeEndElement();
    }
    // Fields come after every drawing, so they lie on top.
    writeFields();
    xml_.writeEndDocument();
    return Result::Written;
}

} // namespace

WriteOutcome writeSvgPoster(const PosterScene& scene, const QString& path,
                            const WriteProgress& progress) {
    PosterFile file(path);
    // The file is opened before anything is written, so a path that cannot take it fails at once.
    if (!file.open())
        return file.fail({});
    SvgPoster svg(scene, file.device());
    switch (svg.write(progress)) {
    case SvgPoster::Result::Written:
        return file.commit();
    case SvgPoster::Result::Cancelled:
        return file.cancel();
    case SvgPoster::Result::NoPhotograph:
        break;
    }
    // Only NoPhotograph reaches here.
    return file.fail(unreadablePhotograph());
}

} // namespace dorvanel
