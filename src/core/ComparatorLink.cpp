#include "ComparatorLink.h"

namespace Kaminor {

QUrl comparatorAddress(const QString& pagePath, int yearlyNeedKwh)
{
    QUrl url = QUrl::fromLocalFile(pagePath);
    url.setQuery(QStringLiteral("need=") + QString::number(yearlyNeedKwh));
    return url;
}

QByteArray comparatorRedirectPage(const QUrl& target)
{
    // Every byte of the address that is not a plain letter, digit or one of
    // "-._~/:?=%" is percent-encoded (the escapes already there stay as they
    // are): the address cannot end the attribute or the meta element early,
    // whatever the folder's name.
    QByteArray address;
    for (const char c : target.toEncoded()) {
        if (QByteArrayView("-._~/:?=%").contains(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
            || (c >= '0' && c <= '9'))
            address += c;
        else
            address += '%' + QByteArray::number(quint8(c), 16).toUpper().rightJustified(2, '0');
    }
    return QByteArrayLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                             "<meta http-equiv=\"refresh\" content=\"0; url=")
        + address + QByteArrayLiteral("\">\n<title>Kaminor</title></head>\n<body><p><a href=\"") + address
        + QByteArrayLiteral("\">") + address + QByteArrayLiteral("</a></p></body></html>\n");
}

} // namespace Kaminor
