// Files written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

namespace Kaminor {

// Writes the bytes into a copy beside the file and puts it in the file's place
// only once complete. False when that failed; the folder then holds what it
// held before.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace Kaminor
