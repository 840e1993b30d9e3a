// The mailto: builder against any sender details: the address, read back the way
// a mail program reads it, gives exactly the recipient, subject and body built.
#include "FuzzSupport.h"

#include "MailDecode.h"
#include "app/MailTo.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

using Fncts::BuildMailTo;

namespace {

// What a Windows Latin-1 mail gives back: every character the encoding has, and
// "?" for each of the others.
bool keptOrQuestionMarks(const QString& sent, const QString& received)
{
    const QList<uint> a = sent.toUcs4();
    const QList<uint> b = received.toUcs4();
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        const char32_t c = a[i];
        if (b[i] != u'?' || Fncts::FitsWindowsLatin1(QString::fromUcs4(&c, 1)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool encodWin = input.ConsumeBool();
    const QString recipient = FuzzSupport::utf8(input.ConsumeRandomLengthString(80));
    const QString subject = FuzzSupport::utf8(input.ConsumeRandomLengthString(120));
    const QString body = FuzzSupport::utf8(input.ConsumeRemainingBytesAsString());

    const Fncts::MailTo mail = BuildMailTo(recipient, subject, body, encodWin);
    const QString expectedBody = Fncts::ReplaceLineEndings(body, Fncts::EOL());

    // Windows Latin-1 exactly when asked for, whatever the text holds.
    FUZZ_CHECK(mail.winLatin1 == encodWin);

    // Only unreserved characters and escapes: nothing a mail program or a shell could split on.
    FUZZ_CHECK(mail.address.startsWith("mailto:"));
    for (char c : mail.address.mid(7)) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '%' || c == '?' || c == '&' ||
                           c == '=';
        FUZZ_CHECK(plain);
    }
    FUZZ_CHECK(mail.url.isValid());
    FUZZ_CHECK(mail.url.toEncoded() == mail.address);

    const DecodedMail decoded = decodeMailTo(mail.address, mail.winLatin1);
    FUZZ_CHECK((decoded.keys == QStringList{QStringLiteral("Subject"), QStringLiteral("body")}));
    if (mail.winLatin1) {
        FUZZ_CHECK(keptOrQuestionMarks(recipient, decoded.recipient));
        FUZZ_CHECK(keptOrQuestionMarks(subject, decoded.subject));
        FUZZ_CHECK(keptOrQuestionMarks(expectedBody, decoded.body));
    } else {
        FUZZ_CHECK(decoded.recipient == recipient);
        FUZZ_CHECK(decoded.subject == subject);
        FUZZ_CHECK(decoded.body == expectedBody);
    }
    return 0;
}
