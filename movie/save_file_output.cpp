/*
 * Connects an FFmpeg AVIOContext to a QSaveFile through the static write and seek callbacks, which
 * receive this object as their opaque pointer. open must succeed before context, flush or commit
 * are used. commit reports the kept failure first, then the context's error, then QSaveFile's own
 * commit. Write failures are noted at once, because later seeks clear the file's error.
 */
#include "save_file_output.h"

#include "ffmpeg_support.h"
#include "whole_write.h"

namespace dorvanel {

namespace {

constexpr int kBufferBytes = 64 * 1024;

} // namespace

SaveFileOutput::~SaveFileOutput() {
    if (context_) {
        av_freep(&context_->buffer);
        avio_context_free(&context_);
    }
}

// Unbuffered: FFmpeg's output holds back enough, and what Qt would hold back as well could fail
// only at the commit, which loses the reason.
std::optional<QString> SaveFileOutput::open() {
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file_.errorString();
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    context_ =
        buffer ? avio_alloc_context(buffer, kBufferBytes, 1, this, nullptr, write, seek) : nullptr;
    if (!context_) {
        av_free(buffer);
        // Either allocation failing is reported as out of memory, and av_free accepts the null
        // buffer.
        return ffmpegError(AVERROR(ENOMEM));
    }
    return std::nullopt;
}

void SaveFileOutput::flush() {
    avio_flush(context_);
}

std::optional<QString> SaveFileOutput::commit() {
    if (!failure_.isEmpty())
        return failure_;
    if (context_->error < 0)
        return ffmpegError(context_->error);
    if (!file_.commit())
        return file_.errorString();
    return std::nullopt;
}

// Keeps the file's reason for its first failure, if it has failed since.
void SaveFileOutput::noteFailure() {
    if (failure_.isEmpty() && file_.error() != QFileDevice::NoError)
        failure_ = file_.errorString();
}

int SaveFileOutput::write(void* self, unsigned char* bytes, int size) {
    auto& output = *static_cast<SaveFileOutput*>(self);
    const bool written = writeWhole(output.file_, reinterpret_cast<const char*>(bytes), size);
    output.noteFailure();
    // FFmpeg expects the byte count on success, or a negative AVERROR on failure.
    return written ? size : AVERROR(EIO);
}

std::int64_t SaveFileOutput::seek(void* self, std::int64_t offset, int whence) {
    QSaveFile& file = static_cast<SaveFileOutput*>(self)->file_;
    // AVSEEK_FORCE is masked off, and AVSEEK_SIZE asks only for the size without moving.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return file.size();
    case SEEK_SET:
        break;
    case SEEK_CUR:
        offset += file.pos();
        break;
    case SEEK_END:
        offset += file.size();
        break;
    default:
        return AVERROR(EINVAL);
    }
    return file.seek(offset) ? offset : AVERROR(EIO);
}

} // namespace dorvanel
