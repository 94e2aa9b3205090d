/*
 * Draws the pyramid as a 16-colour, palette-indexed image with a transparency mask, and packs such
 * images into an icon file. renderPyramid marks the pixels whose centres fall in either face,
 * outlines them in black and colours the rest by face and ridge. encodeIcon writes the header and
 * one directory entry per image, then each bitmap in the same order, and writeIcon saves the
 * bytes.
 */
#include "icon_file.h"

#include "plane.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace dorvanel::assets {

namespace {

// The sixteen colours of the classic palette, red, green, blue.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// Indices into kPalette, which is what the 4-bit pixels store.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kSilver = 7;
constexpr std::uint8_t kGrey = 8;
constexpr std::uint8_t kWhite = 15;

using Point = PointOf<float>;

float distanceToLine(Point p, Point a, Point b) {
    return std::abs(cross(a, b, p)) / std::hypot(b.x - a.x, b.y - a.y);
}

// The pyramid seen from a little above and to the left: the apex, and the base corners left,
// front and right. The lamp is up and to the left, so the left face is lit, the right one in
// shade, and the front edge catches the light.
struct Pyramid {
    Point apex, left, front, right;
};

// Corners sit on pixel centres, so that the edges step evenly at either size.
Pyramid pyramidFor(int size) {
    // There are only two layouts: sizes of 16 and below use the 16-pixel corners, and every larger
    // size uses the 32-pixel ones.
    if (size <= 16)
        return {{8.5f, 1.5f}, {1.5f, 12.5f}, {9.5f, 14.5f}, {14.5f, 11.5f}};
    return {{16.5f, 1.5f}, {2.5f, 25.5f}, {18.5f, 30.5f}, {29.5f, 22.5f}};
}

std::uint8_t faceColour(const Pyramid& p, Point at) {
    // Pixels whose centres lie within half a pixel of the apex–front line form the ridge; any
    // others take the lit or the shaded face.
    if (distanceToLine(at, p.apex, p.front) < 0.5f)
        return kWhite;
    return inside(at, p.apex, p.left, p.front) ? kSilver : kGrey;
}

} // namespace

IconImage renderPyramid(int size) {
    const Pyramid p = pyramidFor(size);
    // The image starts all black and all transparent; only solid pixels are then made opaque.
    IconImage image{size, std::vector<std::uint8_t>(size * size, kBlack),
                    std::vector<bool>(size * size, true)};
    const auto solid = [&](int x, int y) {
        // Anything outside the image counts as empty, so solid pixels on the image's border become
        // outline.
        if (x < 0 || y < 0 || x >= size || y >= size)
            return false;
        const Point at{x + 0.5f, y + 0.5f};
        return inside(at, p.apex, p.left, p.front) || inside(at, p.apex, p.front, p.right);
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!solid(x, y))
                continue;
            const bool outline =
                !solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1);
            image.transparent[y * size + x] = false;
            image.colours[y * size + x] = outline ? kBlack : faceColour(p, {x + 0.5f, y + 0.5f});
        }
    }
    return image;
}

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the lowest byte first; for example, 300 in 2 bytes is 44 followed by 1.
void appendLittleEndian(Bytes& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

int rowBytes(int bits) {
    // Rounds a row's bits up to whole 32-bit words and returns the byte count: 16 pixels of 4 bits
    // give 8 bytes, and a 16-pixel mask row gives 4.
    return (bits + 31) / 32 * 4;
}

std::uint32_t bitmapSize(const IconImage& image) {
    const int colourBytes = rowBytes(image.size * 4) * image.size;
    const int maskBytes = rowBytes(image.size) * image.size;
    // The header, then 16 palette entries of 4 bytes, then the pixel and mask rows: 744 bytes for
    // 32 by 32, and 296 for 16 by 16.
    return static_cast<std::uint32_t>(40 + 16 * 4 + colourBytes + maskBytes);
}

// Rows go from the bottom up; the height counts the colour rows and the mask rows together.
void appendBitmap(Bytes& bytes, const IconImage& image) {
    const int n = image.size;
    appendLittleEndian(bytes, 40, 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(n), 4);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(2 * n), 4);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, 4, 2);
    appendLittleEndian(bytes, 0, 4);
    // The pixel and mask bytes alone, without the header or the palette.
    appendLittleEndian(bytes, bitmapSize(image) - 40 - 64, 4);
    for (int i = 0; i < 4; ++i)
        appendLittleEndian(bytes, 0, 4);
    for (const auto& colour : kPalette) {
        // Each palette entry goes blue, green, red, then a zero byte.
        bytes.insert(bytes.end(), {colour[2], colour[1], colour[0], 0});
    }
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(rowBytes(n * 4), 0);
        // Two pixels per byte, the even one in the high four bits.
        for (int x = 0; x < n; ++x)
            row[x / 2] |=
                static_cast<std::uint8_t>(image.colours[y * n + x] << (x % 2 == 0 ? 4 : 0));
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(rowBytes(n), 0);
        for (int x = 0; x < n; ++x) {
            // A set mask bit marks a pixel transparent, with the leftmost pixel in the byte's top
            // bit.
            if (image.transparent[y * n + x])
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
}

} // namespace

Bytes encodeIcon(const std::vector<IconImage>& images) {
    Bytes bytes;
    appendLittleEndian(bytes, 0, 2);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(images.size()), 2);
    // The bitmaps start after the 6-byte header and a 16-byte entry per image; for example, sizes
    // 16 and 32 start at 38 and 334.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const IconImage& image : images) {
        // Width and height in a byte each, then 16 colours, then a zero byte.
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(image.size),
                                   static_cast<std::uint8_t>(image.size), 16, 0});
        appendLittleEndian(bytes, 1, 2);
        appendLittleEndian(bytes, 4, 2);
        appendLittleEndian(bytes, bitmapSize(image), 4);
        appendLittleEndian(bytes, offset, 4);
        offset += bitmapSize(image);
    }
    for (const IconImage& image : images)
        appendBitmap(bytes, image);
    return bytes;
}

bool writeIcon(const std::string& path, const std::vector<IconImage>& images) {
    const Bytes bytes = encodeIcon(images);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written =
        file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // A failed close returns false without a message, while a failed open or write reports errno's
    // text.
    if (file != nullptr && std::fclose(file) != 0)
        return false;
    if (!written)
        std::fprintf(stderr, "make_assets: cannot write %s: %s\n", path.c_str(),
                     std::strerror(errno));
    return written;
}

} // namespace dorvanel::assets
