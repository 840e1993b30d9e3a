#include "app/MailTo.h"

#include "text/Feedback.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Fncts {

namespace {

const char* const kWinLatin1 = "windows-1252";

// Every character of Windows Latin-1 with its byte, read once from the decoder.
const QHash<char32_t, char>& windowsLatin1Table()
{
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> t;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            QStringDecoder decoder(kWinLatin1);
            const QString c = decoder.decode(QByteArrayView(&byte, 1));
            if (!decoder.hasError() && c.size() == 1 && c.at(0) != QChar::ReplacementCharacter)
                t.insert(c.at(0).unicode(), byte);
        }
        return t;
    }();
    return table;
}

} // namespace

QString ReplaceLineEndings(const QString& text, const QString& eol)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += eol;
        } else if (c == u'\n') {
            out += eol;
        } else {
            out += c;
        }
    }
    return out;
}

bool FitsWindowsLatin1(const QString& text)
{
    QStringEncoder encoder(kWinLatin1);
    if (!encoder.isValid())
        return false;
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    // The encoder may substitute silently: a lossless conversion reads back the same.
    QStringDecoder decoder(kWinLatin1);
    const QString back = decoder.decode(bytes);
    return !decoder.hasError() && back == text;
}

QByteArray MailPartBytes(const QString& text, bool winLatin1)
{
    if (!winLatin1 || !QStringEncoder(kWinLatin1).isValid())
        return text.toUtf8();
    // Character by character: those the encoding has keep their byte, each of
    // the others (a character outside the basic plane counts as one) becomes "?".
    const QHash<char32_t, char>& table = windowsLatin1Table();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        bytes += table.value(c, '?');
    return bytes;
}

MailTo BuildMailTo(const QString& recipient, const QString& subject, const QString& body, bool encodWin)
{
    const QString normalisedBody = ReplaceLineEndings(body, EOL());

    MailTo mail;
    mail.winLatin1 = encodWin && QStringEncoder(kWinLatin1).isValid();

    // toPercentEncoding leaves only the unreserved characters (letters, digits, "-._~"),
    // so "&", "=", "?", "#", "%", line breaks and every non-ASCII byte stay inside their part.
    mail.address = QByteArrayLiteral("mailto:")
        + MailPartBytes(recipient, mail.winLatin1).toPercentEncoding()
        + QByteArrayLiteral("?Subject=") + MailPartBytes(subject, mail.winLatin1).toPercentEncoding()
        + QByteArrayLiteral("&body=") + MailPartBytes(normalisedBody, mail.winLatin1).toPercentEncoding();
    mail.url = QUrl::fromEncoded(mail.address, QUrl::StrictMode);
    return mail;
}

} // namespace Fncts
