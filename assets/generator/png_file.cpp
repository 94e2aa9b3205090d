/*
 * Encodes a square RGBA image, whose width and height both come from `image.size`, as a PNG file.
 * Each row gets a filter byte, zlib deflates the rows, and the result is wrapped after the PNG
 * signature in IHDR, IDAT and IEND chunks, in that order. appendChunk builds each chunk with
 * appendBigEndian.
 */
#include "png_file.h"

#include <cstdio>
#include <zlib.h>

namespace dorvanel::assets {

namespace {

// PNG stores integers most significant byte first: 300 becomes 00 00 01 2C.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: its length, its type and data, and the CRC of those two.
void appendChunk(std::vector<std::uint8_t>& out, const char (&type)[5],
                 const std::vector<std::uint8_t>& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and data but not the length, hence `typeAt` is taken after the
    // length is written.
    const auto crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

} // namespace

bool writePng(const std::string& path, const RgbaImage& image) {
    const auto size = static_cast<std::uint32_t>(image.size);
    // Every row starts with its filter type, 0: none.
    std::vector<std::uint8_t> raw;
    for (std::uint32_t y = 0; y < size; ++y) {
        raw.push_back(0);
        // Rows lie `size * 4` bytes apart: with `size` 32, row 3 starts at byte 384.
        const auto row = image.rgba.begin() + static_cast<std::ptrdiff_t>(y * size * 4);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(size * 4));
    }
    // compressBound is the most deflate can produce; compress2 then sets `compressedSize` to the
    // actual length, used to trim at the resize below.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> compressed(compressedSize);
    if (compress2(compressed.data(), &compressedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        std::fprintf(stderr, "%s: cannot compress the image\n", path.c_str());
        return false;
    }
    compressed.resize(compressedSize);

    std::vector<std::uint8_t> header;
    appendBigEndian(header, size);
    appendBigEndian(header, size);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, no interlace
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", compressed);
    appendChunk(file, "IEND", {});

    std::FILE* out = std::fopen(path.c_str(), "wb");
    const bool written = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if (out && std::fclose(out) != 0)
        return false;
    if (!written)
        std::fprintf(stderr, "%s: cannot write the file\n", path.c_str());
    return written;
}

} // namespace dorvanel::assets
