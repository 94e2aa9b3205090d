/*
 * Records what a drawing area shows. PictureRecord hears the form's ellipses, printed numbers,
 * restores and refits as its area watcher and keeps them in a RecordedPicture, whose queries split
 * the drawings into stretches between restores. A restore's after field counts the kept drawings
 * before it. When the kept drawings reach the limit, the older half goes through the Flatten
 * callback into one image beneath the rest, and the later restores are shifted down to match.
 */
#include "picture_record.h"

#include "surface_form.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dorvanel {

// Walks from the newest stretch back, taking away each restore's region as it passes. Example:
// with 5 drawings and restores A after 2 and B after 4, the stretches are [4,5) showing
// everywhere, [2,4) showing the area less B, and [0,2) showing the area less B and A.
std::vector<RecordedPicture::Stretch> RecordedPicture::stretches() const {
    std::vector<Stretch> stretches(restores.size() + 1);
    QRegion shown(QRect(QPoint(0, 0), size));
    std::size_t end = drawings.size();
    for (std::size_t i = stretches.size(); i-- > 0;) {
        const std::size_t begin = i == 0 ? 0 : restores[i - 1].after;
        stretches[i] = {begin, end, shown};
        if (i > 0)
            shown -= restores[i - 1].region;
        end = begin;
    }
    return stretches;
}

// Every restore comes after the flattened drawings, so all of them are taken away.
QRegion RecordedPicture::flattenedShown() const {
    QRegion shown(QRect(QPoint(0, 0), size));
    for (const Restore& restore : restores)
        shown -= restore.region;
    return shown;
}

std::size_t RecordedPicture::ellipseCount() const {
    return static_cast<std::size_t>(
        std::count_if(drawings.begin(), drawings.end(), [](const Drawing& drawing) {
            return std::holds_alternative<Ellipse>(drawing);
        }));
}

int scaleWithin(QSize area, int largest, std::size_t bytes) {
    // Four bytes to a pixel. The square root of the pixel ratio gives a linear scale, rounded down
    // so that the picture fits.
    const double pixels = static_cast<double>(bytes) / 4.0;
    // Example: 48 MiB is 12,582,912 pixels. A 1000×750 area gives 4.10, so 4, while a 2000×1500
    // area gives 2. An empty area counts as one pixel, which avoids dividing by zero.
    const double fits = std::sqrt(pixels / std::max(1.0, double(area.width()) * area.height()));
    return std::clamp(static_cast<int>(fits), 1, largest);
}

PictureRecord::PictureRecord(SurfaceForm& form, Flatten flatten, std::size_t keptDrawings)
    : form_(form), flatten_(std::move(flatten)), limit_(std::max<std::size_t>(keptDrawings, 2)) {
    form_.watch(*this);
}

PictureRecord::~PictureRecord() {
    form_.unwatch(*this);
}

void PictureRecord::drewEllipse(float x, float y, float radius, ColourValue colour, float aspect) {
    keep(RecordedPicture::Ellipse{x, y, radius, colour, aspect});
}

void PictureRecord::printed(float x, float y, DynamicNumber value) {
    keep(RecordedPicture::Printed{x, y, value});
}

void PictureRecord::restored(const QRegion& region) {
    // Only the part inside the area counts, and a restore wholly outside it is dropped.
    const QRegion within = region & QRect(QPoint(0, 0), picture_.size);
    if (within.isEmpty())
        return;
    std::vector<RecordedPicture::Restore>& restores = picture_.restores;
    // Nothing drawn between two restores: one stands for both.
    if (!restores.empty() && restores.back().after == picture_.drawings.size())
        restores.back().region += within;
    else if (!picture_.drawings.empty() || !picture_.flattened.picture.isNull())
        restores.push_back({picture_.drawings.size(), within});
}

// Every drawing is dropped with the area's old size: the record starts again from the picture.
void PictureRecord::refitted(QSize size, DrawingSurface::Placement placement) {
    picture_ = RecordedPicture{size, placement, {}, {}, {}};
}

void PictureRecord::keep(const RecordedPicture::Drawing& drawing) {
    // The limit is checked before the drawing is added: at the limit, half is flattened first.
    if (picture_.drawings.size() >= limit_)
        flattenOlderHalf();
    picture_.drawings.push_back(drawing);
}

// The older half, and the restores among it, become one picture beneath the rest.
void PictureRecord::flattenOlderHalf() {
    // Five drawings give 2 older ones.
    const std::size_t older = picture_.drawings.size() / 2;
    RecordedPicture olderPart{picture_.size,
                              picture_.placement,
                              std::move(picture_.flattened),
                              {picture_.drawings.begin(), picture_.drawings.begin() + older},
                              {}};
    std::vector<RecordedPicture::Restore> newer;
    for (RecordedPicture::Restore& restore : picture_.restores) {
        // A restore at exactly `older` covers only older drawings, so it is drawn into the image.
        // Later ones are shifted down: with 5 older, after 7 becomes 2.
        if (restore.after <= older)
            olderPart.restores.push_back(std::move(restore));
        else
            newer.push_back({restore.after - older, std::move(restore.region)});
    }
    const int scale = scaleWithin(picture_.size, kFlattenScale, kFlattenBytes);
    picture_.flattened = {flatten_(olderPart, scale)};
    picture_.drawings.erase(picture_.drawings.begin(),
                            picture_.drawings.begin() + static_cast<std::ptrdiff_t>(older));
    picture_.restores = std::move(newer);
}

} // namespace dorvanel
