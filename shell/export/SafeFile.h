#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace kubrix {

// Writes all of data to the open file; false on any failure. Tests inject failing writers.
using TFileWriter = std::function<bool(QIODevice& file, const QByteArray& data)>;
bool WriteAll(QIODevice& file, const QByteArray& data);

enum class TWriteResult { Written, CannotCreate, CannotWrite };

// Writes through a temporary file in the target's folder that replaces the target only when
// every byte has reached the file system; on failure the temporary file is removed and the
// target untouched. A folder that lets no file be created gives CannotCreate, even where the
// target itself may be written.
TWriteResult WriteFileSafely(const QString& path, const QByteArray& data,
                             const TFileWriter& writer = WriteAll);

} // namespace kubrix
