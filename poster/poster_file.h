#pragma once

#include "poster_writer.h"
#include "whole_write.h"

#include <QSaveFile>
#include <QString>

namespace dorvanel {

// Where the save went wrong: the file's own reason when it has one, in the system's words.
inline QString failureOf(const QSaveFile& file, const QString& otherwise) {
    return file.error() != QFileDevice::NoError ? file.errorString() : otherwise;
}

// A poster's file, written whole or not at all, that names why it could not be.
class PosterFile {
public:
    explicit PosterFile(const QString& path) : file_(path) {}

    // Unbuffered, so that nothing is held back to fail at the commit, which loses the reason.
    bool open() { return file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    [[nodiscard]] QIODevice& device() { return whole_; }

    WriteOutcome fail(const QString& otherwise) {
        const QString why = failureOf(file_, otherwise);
        file_.cancelWriting();
        return {WriteOutcome::Status::Failed, why};
    }
    WriteOutcome cancel() {
        file_.cancelWriting();
        return {WriteOutcome::Status::Cancelled, {}};
    }
    WriteOutcome commit() {
        if (file_.error() != QFileDevice::NoError)
            return fail({});
        if (!file_.commit())
            return {WriteOutcome::Status::Failed, file_.errorString()};
        return {WriteOutcome::Status::Written, {}};
    }

private:
    QSaveFile file_;
    WholeWriteDevice whole_{file_};
};

} // namespace dorvanel
