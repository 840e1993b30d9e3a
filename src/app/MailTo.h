// The mailto: address of the contact buttons, built as bytes that reach the
// mail program untouched: each part is converted to the mail's encoding,
// percent-encoded as a URL component, and never decoded again on the way.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace Fncts {

// Replaces every line ending of text (CR LF, CR or LF) by eol.
QString ReplaceLineEndings(const QString& text, const QString& eol);

// True when every character of text has a Windows Latin-1 (windows-1252) byte.
bool FitsWindowsLatin1(const QString& text);

// The bytes of text in Windows Latin-1 (winLatin1) or UTF-8. In Windows
// Latin-1 a letter that encoding lacks is written as its closest letter (the
// letter without the accent the encoding lacks: "Ł" as "L", "ő" as "o", "ș"
// as "s"); only what has no close form, as an emoji, is written "?", one for
// each character as the reader sees it.
QByteArray MailPartBytes(const QString& text, bool winLatin1);

struct MailTo {
    // "mailto:" + recipient + "?Subject=" + subject + "&body=" + body, each part
    // percent-encoded; the body's line endings are EOL.
    QByteArray address;
    // The same address as a URL, for QDesktopServices::openUrl; its encoded form
    // is exactly address.
    QUrl url;
    // The mail is in Windows Latin-1: asked for, and the encoding is available.
    // The mail program that needs it gets the whole mail in it, never a mix.
    bool winLatin1 = false;
};

// recipient may be empty (the user fills it in the mail program).
MailTo BuildMailTo(const QString& recipient, const QString& subject, const QString& body, bool encodWin);

} // namespace Fncts
