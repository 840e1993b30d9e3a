#include "prefs/WholeFile.h"

#include <QSaveFile>

namespace Kaminor {

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Flushed here: commit() alone may rename a copy whose last bytes never reached the disk.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting(); // the unfinished copy is thrown away, the old file stays
        return false;
    }
    return file.commit();
}

} // namespace Kaminor
