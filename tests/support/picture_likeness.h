#pragma once

// How alike two pictures of the same subject are, made at different sizes or by different
// programs: the larger averaged down to the smaller's size, then the peak signal-to-noise ratio
// over R, G and B.
#include <QImage>
#include <cmath>

namespace dorvanel {

// Each pixel the mean of the k × k block it stands for.
[[nodiscard]] inline QImage averagedDown(const QImage& picture, int k) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage averaged(source.width() / k, source.height() / k, QImage::Format_RGB32);
    for (int y = 0; y < averaged.height(); ++y) {
        for (int x = 0; x < averaged.width(); ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < k; ++dy) {
                for (int dx = 0; dx < k; ++dx) {
                    const QRgb pixel = source.pixel(x * k + dx, y * k + dy);
                    sum[0] += qRed(pixel);
                    sum[1] += qGreen(pixel);
                    sum[2] += qBlue(pixel);
                }
            }
            const int n = k * k;
            averaged.setPixel(
                x, y, qRgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n));
        }
    }
    return averaged;
}

// In dB, over the pixels both have; 99 for pictures alike to the bit.
[[nodiscard]] inline double psnr(const QImage& one, const QImage& other) {
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    double squares = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const double dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q),
                         db = qBlue(p) - qBlue(q);
            squares += dr * dr + dg * dg + db * db;
        }
    }
    const double mean = squares / (3.0 * width * height);
    return mean == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mean);
}

} // namespace dorvanel
