#include "shell/export/SafeFile.h"

#include <QSaveFile>

namespace kubrix {

namespace {

// A buffered rest would be written only inside QSaveFile::commit(), which does not report a
// failure there: a full disk would let a truncated file replace the earlier one.
bool WriteAndFlush(QFileDevice& file, const QByteArray& data, const TFileWriter& writer) {
    return writer(file, data) && file.flush() && file.error() == QFileDevice::NoError;
}

} // namespace

bool WriteAll(QIODevice& file, const QByteArray& data) {
    return file.write(data) == data.size();
}

TWriteResult WriteFileSafely(const QString& path, const QByteArray& data,
                             const TFileWriter& writer) {
    // QSaveFile writes a temporary file beside the target and renames it over the target on
    // commit; without a commit the temporary file is removed.
    // Where no file can be created beside the target, nothing is written: overwriting the
    // target in place would leave it half written if the program were killed meanwhile.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return TWriteResult::CannotCreate;
    }
    if (!WriteAndFlush(file, data, writer)) {
        file.cancelWriting();
        return TWriteResult::CannotWrite;
    }
    return file.commit() ? TWriteResult::Written : TWriteResult::CannotWrite;
}

} // namespace kubrix
