/*
 * Reads a movie back and measures how far its last frame is from an expected picture. readMovie
 * picks the reader by file extension: a .webp name goes through QImageReader, anything else
 * through FFmpeg's demuxer and decoder. Both readers count every decoded frame, keep only the last
 * one and record its size. The loss is measured in the stream's own pixels: Y, U and V planes when
 * the decoder gives YUV420P, otherwise R, G and B after conversion. Squares collects the squared
 * differences for both paths and turns them into decibels.
 */
#include "movie_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <QImageReader>
#include <cmath>
#include <limits>
#include <memory>

namespace dorvanel {

namespace {

// A running sum of squared byte differences and a count of the bytes compared, so that planes of
// different sizes add up to one PSNR.
struct Squares {
    double sum = 0;
    long long samples = 0;

    // Compares `width` bytes in each of `rows` rows, stepping each buffer by its own stride so
    // that row padding is skipped; `width` counts bytes, so an RGB888 row passes three per pixel.
    void add(const unsigned char* one, int oneStride, const unsigned char* other, int otherStride,
             int width, int rows) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < width; ++column) {
                const double difference = double(one[row * oneStride + column]) -
                                          double(other[row * otherStride + column]);
                sum += difference * difference;
            }
        }
        samples += static_cast<long long>(width) * rows;
    }

    // The mean squared error over all samples, against a peak of 255. Identical inputs give
    // infinity instead of dividing by zero. Example: a mean squared error of 6.5025 gives
    // 10·log10(65025 / 6.5025) = 40 dB.
    [[nodiscard]] double psnr() const {
        if (sum == 0)
            return std::numeric_limits<double>::infinity();
        return 10 * std::log10(255.0 * 255.0 / (sum / static_cast<double>(samples)));
    }
};

// Over R, G and B of the picture's area.
double rgbPsnr(const QImage& decoded, const QImage& expected) {
    // Both images become three bytes per pixel so that rows compare byte for byte; the expected
    // picture's width and height set the area compared.
    const QImage one = decoded.convertToFormat(QImage::Format_RGB888);
    const QImage other = expected.convertToFormat(QImage::Format_RGB888);
    Squares squares;
    squares.add(one.constBits(), static_cast<int>(one.bytesPerLine()), other.constBits(),
                static_cast<int>(other.bytesPerLine()), other.width() * 3, other.height());
    return squares.psnr();
}

// The expected picture in the frame's 4:2:0 pixels, converted as the stream's tags say, then
// plane by plane over the rows the picture fills: a row added to make the height even is not the
// picture's.
double yuvPsnr(const AVFrame& frame, const QImage& expected) {
    const QImage picture = expected.convertToFormat(QImage::Format_RGB32);
    // Converts the expected picture itself to 4:2:0 at its own size, so the reference has the same
    // chroma subsampling the encoder applied.
    SwsContext* scaler = sws_getContext(picture.width(), picture.height(), AV_PIX_FMT_RGB32,
                                        picture.width(), picture.height(), AV_PIX_FMT_YUV420P,
                                        SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
                                        nullptr, nullptr, nullptr);
    // Follows the frame's tags: a BT.709 tag picks the 709 coefficients and any other tag picks
    // 601, and full range is used only when the frame is tagged JPEG range, so the reference lands
    // on the same scale as the decoded samples.
    const int matrix = frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601;
    sws_setColorspaceDetails(scaler, sws_getCoefficients(matrix), 1, sws_getCoefficients(matrix),
                             frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0, 0, 1 << 16, 1 << 16);
    unsigned char* planes[4] = {};
    int strides[4] = {};
    // Uses one 32-byte-aligned allocation that starts at planes[0], which is why a single av_freep
    // releases every plane.
    av_image_alloc(planes, strides, picture.width(), picture.height(), AV_PIX_FMT_YUV420P, 32);
    const unsigned char* rows[] = {picture.constBits()};
    const int rowBytes[] = {static_cast<int>(picture.bytesPerLine())};
    sws_scale(scaler, rows, rowBytes, 0, picture.height(), planes, strides);
    Squares squares;
    // Compares luma at full size, then each chroma plane at half width and half height; integer
    // halving leaves a trailing odd column or row of chroma out of the comparison.
    squares.add(frame.data[0], frame.linesize[0], planes[0], strides[0], picture.width(),
                picture.height());
    for (int plane = 1; plane <= 2; ++plane)
        squares.add(frame.data[plane], frame.linesize[plane], planes[plane], strides[plane],
                    picture.width() / 2, picture.height() / 2);
    av_freep(&planes[0]);
    sws_freeContext(scaler);
    return squares.psnr();
}

// Converts any decoded pixel format to 32-bit RGB at the frame's own size; point sampling is
// enough because no scaling takes place.
QImage rgbImage(const AVFrame& frame) {
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    SwsContext* scaler = sws_getContext(
        frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
        frame.height, AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr);
    unsigned char* rows[] = {image.bits()};
    const int rowBytes[] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, rows, rowBytes);
    sws_freeContext(scaler);
    return image;
}

// read() returns false at the end of the animation or on an error, so a movie with no frames is
// reported with the reader's error string.
ReadMovie readWithQt(const QString& path, const QImage& expected) {
    QImageReader reader(path);
    ReadMovie read;
    QImage last;
    for (QImage frame; reader.read(&frame);) {
        ++read.frames;
        last = frame;
    }
    if (read.frames == 0) {
        read.failure = reader.errorString();
        return read;
    }
    read.size = last.size();
    read.lastFramePsnr = rgbPsnr(last, expected);
    return read;
}

ReadMovie readWithFfmpeg(const QString& path, const QImage& expected) {
    ReadMovie read;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.toUtf8().constData(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(input, nullptr) < 0) {
        avformat_close_input(&input);
        read.failure = "FFmpeg cannot open it";
        return read;
    }
    const AVCodec* codec = nullptr;
    // Finds the best video stream and its decoder; a negative index leaves the decoder null, which
    // takes the failure branch.
    const int stream = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* decoder = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    if (!decoder || avcodec_parameters_to_context(decoder, input->streams[stream]->codecpar) < 0 ||
        avcodec_open2(decoder, codec, nullptr) < 0) {
        read.failure = "no decoder for its video";
    } else {
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        AVFrame* last = av_frame_alloc();
        // Pulls every frame the decoder has ready. Each one is moved into `last`, so only the
        // latest frame's buffers are kept while the count grows.
        const auto drain = [&] {
            while (avcodec_receive_frame(decoder, frame) >= 0) {
                ++read.frames;
                av_frame_unref(last);
                av_frame_move_ref(last, frame);
            }
        };
        // Packets from other streams are dropped unsent. Each packet is unreferenced so that the
        // same packet object can be reused for the next read.
        while (av_read_frame(input, packet) >= 0) {
            if (packet->stream_index == stream)
                avcodec_send_packet(decoder, packet);
            av_packet_unref(packet);
            drain();
        }
        // A null packet flushes the decoder, so frames it held back for reordering still come out
        // and are counted.
        avcodec_send_packet(decoder, nullptr);
        drain();
        if (read.frames > 0) {
            read.size = QSize(last->width, last->height);
            // A 4:2:0 frame is compared plane by plane. Any other format is converted to RGB and
            // cropped to the expected picture's size, so rows padded beyond the picture are not
            // counted.
            read.lastFramePsnr =
                last->format == AV_PIX_FMT_YUV420P
                    ? yuvPsnr(*last, expected)
                    : rgbPsnr(rgbImage(*last).copy(QRect(QPoint(), expected.size())), expected);
        } else {
            read.failure = "no frame decodes";
        }
        av_frame_free(&last);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    // Every path after a successful open ends here, including the one that found no decoder.
    avcodec_free_context(&decoder);
    avformat_close_input(&input);
    return read;
}

} // namespace

// The extension test is case-sensitive, so a name ending in ".WEBP" goes to FFmpeg.
ReadMovie readMovie(const QString& path, const QImage& expectedLastFrame) {
    if (path.endsWith(QLatin1String(".webp")))
        return readWithQt(path, expectedLastFrame);
    return readWithFfmpeg(path, expectedLastFrame);
}

} // namespace dorvanel
