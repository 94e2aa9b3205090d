/*
 * Writes a movie through FFmpeg. open builds the encoder, and start creates the output context,
 * opens the codec, sets up either a palette mapping or a swscale converter, and writes the
 * container header into the save file. add turns each frame into RGB32, pads it to the coded size
 * and fills the one reused AVFrame, then encode sends that frame and writes every packet the codec
 * returns. finish drains the codec, writes the trailer and commits the file; an encoder dropped
 * without finish still ends the muxer and frees whatever start had made.
 */
#include "ffmpeg_encoder.h"

#include "ffmpeg_support.h"
#include "movie_encoder_module.h"
#include "palette_mapping.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace dorvanel {

namespace {

// Any format whose descriptor has neither the RGB nor the palette flag counts as YUV here; a
// format FFmpeg does not know has no descriptor, is not YUV, and gets none of the BT.709 settings.
bool isYuv(AVPixelFormat format) {
    const AVPixFmtDescriptor* described = av_pix_fmt_desc_get(format);
    return described && (described->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL)) == 0;
}

// The frame with its last row repeated below it until it has the coded size: a repeated row
// costs the least to code and leaves no line of another colour under the picture.
QImage padded(const QImage& frame, QSize coded) {
    if (frame.size() == coded)
        return frame;
    QImage grown = frame.copy(0, 0, coded.width(), coded.height());
    // For a 641 × 481 frame coded at 642 × 482, only row 481 is added, as a copy of row 480; whole
    // lines are copied, since every row of the grown image has the same bytesPerLine.
    for (int row = frame.height(); row < coded.height(); ++row)
        std::memcpy(grown.scanLine(row), grown.constScanLine(frame.height() - 1),
                    static_cast<std::size_t>(grown.bytesPerLine()));
    return grown;
}

} // namespace

// Each side is rounded up to even only when the format asks for it: 641 becomes 642 & ~1 = 642,
// and 640 becomes 641 & ~1 = 640. Nothing is opened here; start does that.
FfmpegEncoder::FfmpegEncoder(const QString& path, const MovieFormat& format, QSize size, int rate)
    : format_(format), size_(size),
      coded_(format.evenSize ? QSize((size.width() + 1) & ~1, (size.height() + 1) & ~1) : size),
      rate_(rate), file_(path) {}

std::unique_ptr<FfmpegEncoder> FfmpegEncoder::open(const QString& path, const MovieFormat& format,
                                                   QSize size, int rate,
                                                   const std::vector<QImage>& paletteSamples,
                                                   QString& failure) {
    // FFmpeg's notes on its work (the encoder's settings, the palette's colours) are not the user's
    // business; its errors still reach stderr.
    av_log_set_level(AV_LOG_ERROR);
    // The encoder is built before start, so that when start fails the destructor of the partly
    // started encoder frees what start made.
    std::unique_ptr<FfmpegEncoder> encoder(new FfmpegEncoder(path, format, size, rate));
    if (const auto missed = encoder->start(paletteSamples)) {
        failure = *missed;
        return nullptr;
    }
    return encoder;
}

FfmpegEncoder::~FfmpegEncoder() {
    // A movie given up: the muxer is ended all the same, into the file that is thrown away, since
    // some muxers (GIF's) free what they hold back only there.
    if (headerWritten_ && !trailerWritten_)
        av_write_trailer(output_);
    sws_freeContext(scaler_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&encoder_);
    // The output's context is the file's, which frees it.
    avformat_free_context(output_);
}

std::optional<QString> FfmpegEncoder::start(const std::vector<QImage>& paletteSamples) {
    if (size_.isEmpty())
        return QCoreApplication::translate("MovieEncoder",
                                           "the window has no picture to make a movie of");
    // The output context must exist first, because openEncoder reads its format's flags to decide
    // on a global header.
    if (avformat_alloc_output_context2(&output_, nullptr, format_.muxer, nullptr) < 0)
        return QCoreApplication::translate("MovieEncoder",
                                           "this system's FFmpeg cannot write %1 files")
            .arg(QLatin1String(format_.muxer));
    if (const auto missed = openEncoder())
        return missed;
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !packet_)
        return ffmpegError(AVERROR(ENOMEM));
    // A palette format gets its frames from the mapping, which is built from paletteSamples at the
    // coded size. Any other format gets a frame buffer of its own and a converter from RGB32 into
    // the encoder's pixel format, at the same coded size on both sides, so nothing is scaled.
    if (format_.palette) {
        QString failure;
        palette_ = PaletteMapping::make(coded_, rate_, paletteSamples, failure);
        if (!palette_)
            return failure;
    } else {
        frame_->format = encoder_->pix_fmt;
        frame_->width = coded_.width();
        frame_->height = coded_.height();
        if (const int status = av_frame_get_buffer(frame_, 0); status < 0)
            return ffmpegError(status);
        scaler_ = sws_getContext(coded_.width(), coded_.height(), AV_PIX_FMT_RGB32, coded_.width(),
                                 coded_.height(), encoder_->pix_fmt,
                                 SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr,
                                 nullptr, nullptr);
        if (!scaler_)
            return QCoreApplication::translate(
                       "MovieEncoder", "FFmpeg cannot convert the frames for the %1 encoder")
                .arg(QLatin1String(format_.encoder));
        if (isYuv(encoder_->pix_fmt)) {
            // sRGB in full range to BT.709 in video range, as the stream says.
            const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
            // Source range 1 means full range and destination range 0 means video range.
            // Brightness 0, with contrast and saturation at 1 << 16 (1.0 in 16.16 fixed point),
            // leaves the picture otherwise unchanged.
            sws_setColorspaceDetails(scaler_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
        }
    }
    return openOutput();
}

std::optional<QString> FfmpegEncoder::openEncoder() {
    const AVCodec* codec = avcodec_find_encoder_by_name(format_.encoder);
    if (!codec)
        return QCoreApplication::translate("MovieEncoder",
                                           "this system's FFmpeg has no %1 encoder for .%2 files")
            .arg(QLatin1String(format_.encoder), QLatin1String(format_.extension));
    encoder_ = avcodec_alloc_context3(codec);
    if (!encoder_)
        return ffmpegError(AVERROR(ENOMEM));
    encoder_->width = coded_.width();
    encoder_->height = coded_.height();
    // Time is counted in frames: at a rate of 25 the time base is 1/25, so frame n stands at n/25
    // seconds.
    encoder_->time_base = AVRational{1, rate_};
    encoder_->framerate = AVRational{rate_, 1};
    encoder_->sample_aspect_ratio = AVRational{1, 1};
    encoder_->pix_fmt = av_get_pix_fmt(format_.pixelFormat);
    if (isYuv(encoder_->pix_fmt)) {
        encoder_->color_range = AVCOL_RANGE_MPEG;
        encoder_->colorspace = AVCOL_SPC_BT709;
        encoder_->color_primaries = AVCOL_PRI_BT709;
        encoder_->color_trc = AVCOL_TRC_IEC61966_2_1;
    }
    if (output_->oformat->flags & AVFMT_GLOBALHEADER)
        encoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    // The format's options arrive as key=value pairs joined by colons. avcodec_open2 takes out the
    // ones it uses, and whatever is left is freed here either way.
    av_dict_parse_string(&options, format_.options, "=", ":", 0);
    const int status = avcodec_open2(encoder_, codec, &options);
    av_dict_free(&options);
    if (status < 0)
        return QCoreApplication::translate("MovieEncoder", "the %1 encoder does not start: %2")
            .arg(QLatin1String(format_.encoder), ffmpegError(status));
    return std::nullopt;
}

std::optional<QString> FfmpegEncoder::openOutput() {
    stream_ = avformat_new_stream(output_, nullptr);
    if (!stream_)
        return ffmpegError(AVERROR(ENOMEM));
    if (const int status = avcodec_parameters_from_context(stream_->codecpar, encoder_); status < 0)
        return ffmpegError(status);
    stream_->time_base = encoder_->time_base;
    // The file is opened only after the codec has started, and its I/O context is handed to the
    // muxer before the header is written.
    if (const auto missed = file_.open())
        return missed;
    output_->pb = file_.context();
    if (const int status = avformat_write_header(output_, nullptr); status < 0)
        return failureFor(status);
    headerWritten_ = true;
    return std::nullopt;
}

std::optional<QString> FfmpegEncoder::add(const QImage& frame) {
    // Every frame must have the size the movie was opened with; the coded size is reached only
    // through padded.
    if (frame.size() != size_)
        return QCoreApplication::translate("MovieEncoder",
                                           "a frame of %1 × %2 pixels in a movie of %3 × %4")
            .arg(frame.width())
            .arg(frame.height())
            .arg(size_.width())
            .arg(size_.height());
    const QImage full = padded(frame.convertToFormat(QImage::Format_RGB32), coded_);
    if (palette_) {
        QString failure;
        if (!palette_->map(full, framesAdded_, frame_, failure))
            return failure;
    } else {
        // The encoder may still hold a reference to the previous frame's buffer, so frame_ is
        // given a buffer of its own before it is written over.
        if (const int status = av_frame_make_writable(frame_); status < 0)
            return ffmpegError(status);
        const unsigned char* rows[] = {full.constBits()};
        const int rowBytes[] = {static_cast<int>(full.bytesPerLine())};
        sws_scale(scaler_, rows, rowBytes, 0, coded_.height(), frame_->data, frame_->linesize);
    }
    frame_->pts = framesAdded_++;
    return encode(frame_);
}

std::optional<QString> FfmpegEncoder::finish() {
    // A null frame puts the encoder into draining, so every packet it held back is written before
    // the trailer.
    if (const auto missed = encode(nullptr))
        return missed;
    const int status = av_write_trailer(output_);
    // This is set even when the trailer failed, so the destructor does not write the trailer a
    // second time.
    trailerWritten_ = true;
    // The flush comes before the status check, so any failure of the file's own is known by the
    // time failureFor asks for it.
    file_.flush();
    if (status < 0)
        return failureFor(status);
    return file_.commit();
}

// A frame to the encoder, null for the end, and whatever packets it gives back to the file.
std::optional<QString> FfmpegEncoder::encode(AVFrame* frame) {
    if (const int status = avcodec_send_frame(encoder_, frame); status < 0)
        return ffmpegError(status);
    for (;;) {
        const int received = avcodec_receive_packet(encoder_, packet_);
        // EAGAIN means the encoder needs another frame before it gives more packets; EOF comes
        // only after the null frame, once it is drained.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return std::nullopt;
        if (received < 0)
            return ffmpegError(received);
        packet_->duration = 1; // one frame: the last one lasts as long as the others
        // Durations move from 1/rate to the stream's time base, which the muxer may change while
        // writing the header; at 25 frames a second and a 1/90000 base, a duration of 1 becomes
        // 3600.
        av_packet_rescale_ts(packet_, encoder_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        if (const int status = av_interleaved_write_frame(output_, packet_); status < 0)
            return failureFor(status);
    }
}

QString FfmpegEncoder::failureFor(int status) const {
    // The file's reason comes first, because a write that failed inside the file reaches FFmpeg
    // only as a status code.
    return file_.failure().isEmpty() ? ffmpegError(status) : file_.failure();
}

} // namespace dorvanel

// Ownership passes to the caller as a raw pointer; the pointer is null, with failure filled in,
// when the movie cannot start.
dorvanel::MovieEncoder*
dorvanelOpenMovieEncoder(const QString& path, const dorvanel::MovieFormat& format, QSize size,
                         int rate, const std::vector<QImage>& paletteSamples, QString& failure) {
    return dorvanel::FfmpegEncoder::open(path, format, size, rate, paletteSamples, failure)
        .release();
}
// A definition that strays from the declaration would be an overload beside it, which this does
// not let pass.
static_assert(std::is_same_v<decltype(&dorvanelOpenMovieEncoder), DorvanelOpenMovieEncoder*>);
