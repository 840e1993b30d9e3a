#include "quotes/QuoteBook.h"

#include <QDir>
#include <QStandardPaths>

namespace Kaminor {

QString defaultQuoteBookPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QStringLiteral("Devis.sqlite"));
}

} // namespace Kaminor
