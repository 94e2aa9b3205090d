/*
 * Writes an RgbImage as a baseline JPEG through libjpeg, adding an sRGB ICC profile, an XMP packet
 * and Photoshop image resources as extra APP segments. writeJpeg opens the file and sets up the
 * compressor with configure. It then starts compression, which emits the JFIF header, and calls
 * writeMetadata before the first scanline, since libjpeg accepts extra markers only at that point.
 * Rows are then fed one at a time straight from the image's bytes.
 */
#include "jpeg_file.h"

#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <lcms2.h>
#include <string_view>
#include <vector>

namespace dorvanel::assets {

namespace {

using Bytes = std::vector<unsigned char>;

void append(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Writes the low `size` bytes of value, most significant first; 0x03ED with size 2 gives 0x03,
// 0xED, and any higher bits are dropped.
void appendBigEndian(Bytes& bytes, unsigned value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<unsigned char>(value >> shift));
}

// Little CMS stamps a profile with the moment it is saved; a fixed date keeps the file the same
// from one run to the next.
Bytes srgbProfile() {
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    cmsUInt32Number size = 0;
    // A null buffer makes Little CMS report only the needed size; the second call fills the buffer
    // of that size.
    cmsSaveProfileToMem(profile, nullptr, &size);
    Bytes bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    // The ICC header keeps its creation date at byte 24 as six big-endian 16-bit fields: year,
    // month, day, hour, minute, second.
    constexpr unsigned kDateOffset = 24;
    const unsigned date[] = {2026, 12, 13, 0, 0, 0};
    for (unsigned i = 0; i < 6; ++i) {
        bytes[kDateOffset + 2 * i] = static_cast<unsigned char>(date[i] >> 8);
        bytes[kDateOffset + 2 * i + 1] = static_cast<unsigned char>(date[i]);
    }
    return bytes;
}

Bytes xmpPacket() {
    Bytes bytes;
    // The explicit length of 29 keeps the terminating NUL, which separates the XMP namespace
    // identifier from the packet in the APP1 segment.
    append(bytes, std::string_view("http://ns.adobe.com/xap/1.0/\0", 29));
    append(bytes, "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                  "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                  " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                  "  <rdf:Description rdf:about=\"\"\n"
                  "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
                  "    xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\"\n"
                  "    xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\"\n"
                  "   xmp:CreatorTool=\"dorvanel make_assets 1.0\"\n"
                  "   tiff:XResolution=\"72/1\"\n"
                  "   tiff:YResolution=\"72/1\"\n"
                  "   tiff:ResolutionUnit=\"2\"\n"
                  "   photoshop:ColorMode=\"3\"\n"
                  "   photoshop:ICCProfile=\"sRGB built-in\"/>\n"
                  " </rdf:RDF>\n"
                  "</x:xmpmeta>\n"
                  "<?xpacket end=\"w\"?>");
    return bytes;
}

// One image resource block: signature, id, an empty name padded to even, size, data padded to
// even.
void appendResource(Bytes& bytes, unsigned id, const Bytes& data) {
    append(bytes, "8BIM");
    appendBigEndian(bytes, id, 2);
    // The empty name is a zero length byte plus one pad byte, so two zero bytes.
    appendBigEndian(bytes, 0, 2);
    appendBigEndian(bytes, static_cast<unsigned>(data.size()), 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    // The size field above counts only the data, not this pad byte.
    if (data.size() % 2 != 0)
        bytes.push_back(0);
}

// The resolution (72 dpi, shown in inches) and an IPTC record holding only its version.
Bytes photoshopResources() {
    Bytes resolution;
    for (int axis = 0; axis < 2; ++axis) {
        // 72 << 16 is 0x00480000, which is 72.0 in 16.16 fixed point.
        appendBigEndian(resolution, 72U << 16, 4); // pixels per inch, 16.16 fixed point
        appendBigEndian(resolution, 1, 2);         // shown as pixels per inch
        appendBigEndian(resolution, 1, 2);         // sizes shown in inches
    }
    const Bytes iptc = {0x1C, 0x02, 0x00, 0x00, 0x02, 0x00, 0x04};
    Bytes bytes;
    // Fourteen bytes, so the identifier keeps its NUL terminator.
    append(bytes, std::string_view("Photoshop 3.0\0", 14));
    appendResource(bytes, 0x03ED, resolution);
    appendResource(bytes, 0x0404, iptc);
    return bytes;
}

void configure(jpeg_compress_struct& info, const RgbImage& image, int quality) {
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Sampling factors of 1 on every component keep the chroma at full resolution, with no
    // subsampling.
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    // The interval counts MCUs, and with 1x1 sampling each MCU is one 8x8 block; a width of 1024
    // gives 128, one row of blocks.
    info.restart_interval = static_cast<unsigned>(image.width / 8);
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 2;
    info.density_unit = 1;
    info.X_density = 72;
    info.Y_density = 72;
    // Computes Huffman tables fitted to this image in an extra pass, which gives a smaller file.
    info.optimize_coding = TRUE;
    info.dct_method = JDCT_ISLOW;
}

void writeMetadata(jpeg_compress_struct& info) {
    const Bytes profile = srgbProfile();
    // libjpeg splits a profile that is too large for one marker across several APP2 segments.
    jpeg_write_icc_profile(&info, profile.data(), static_cast<unsigned>(profile.size()));
    const Bytes xmp = xmpPacket();
    jpeg_write_marker(&info, JPEG_APP0 + 1, xmp.data(), static_cast<unsigned>(xmp.size()));
    const Bytes resources = photoshopResources();
    jpeg_write_marker(&info, JPEG_APP0 + 13, resources.data(),
                      static_cast<unsigned>(resources.size()));
}

} // namespace

bool writeJpeg(const std::string& path, const RgbImage& image, int quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "make_assets: cannot write %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors); // reports and exits on failure, enough for a build tool
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    configure(info, image, quality);
    jpeg_start_compress(&info, TRUE);
    writeMetadata(info);
    while (info.next_scanline < info.image_height) {
        // Each row starts at next_scanline * width * 3 bytes, so image.bytes must hold width *
        // height * 3 bytes. The cast is needed because libjpeg's row pointer type is not const.
        auto* row = const_cast<JSAMPLE*>(&image.bytes[info.next_scanline * image.width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Flushes the remaining coded data and the end-of-image marker into the stdio buffer, so the
    // file is closed only after this.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose can fail while flushing buffered writes, so a full disk shows up here and not
    // earlier.
    if (std::fclose(file) != 0) {
        std::fprintf(stderr, "make_assets: cannot finish %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace dorvanel::assets
