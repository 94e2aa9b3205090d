#pragma once

#include <QSaveFile>
#include <QString>
#include <cstdint>
#include <optional>

struct AVIOContext;

namespace dorvanel {

// FFmpeg's output into a file written whole or not at all: a QSaveFile behind an AVIOContext.
// It keeps the reason of the file's first failure in the system's words, apart from the file,
// whose next seek or size forgets its error, as the muxers ask for them after a failed write.
class SaveFileOutput {
public:
    explicit SaveFileOutput(const QString& path) : file_(path) {}
    // Frees the context; an uncommitted file takes its temporary with it.
    ~SaveFileOutput();
    SaveFileOutput(const SaveFileOutput&) = delete;
    SaveFileOutput& operator=(const SaveFileOutput&) = delete;

    // Opens the file and FFmpeg's context over it; the reason if it cannot.
    [[nodiscard]] std::optional<QString> open();
    [[nodiscard]] AVIOContext* context() const noexcept { return context_; }

    // Why the file first failed, empty if it has not.
    [[nodiscard]] const QString& failure() const noexcept { return failure_; }

    // Writes what FFmpeg holds back.
    void flush();
    // Puts the file in its place, once flushed; the reason if it cannot.
    [[nodiscard]] std::optional<QString> commit();

private:
    void noteFailure();
    static int write(void* self, unsigned char* bytes, int size);
    static std::int64_t seek(void* self, std::int64_t offset, int whence);

    QSaveFile file_;
    AVIOContext* context_ = nullptr;
    QString failure_;
};

} // namespace dorvanel
