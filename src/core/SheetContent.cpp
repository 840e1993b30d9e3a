#include "SheetContent.h"

#include "PhotoReference.h"
#include "text/Localisation.h"

#include "KaminorConfig.h"

#include <QRegularExpression>

namespace Kaminor {

namespace {

using Kind = SheetLine::Kind;

// The lines of a text, whatever its line endings, without the empty ones at its end.
QStringList linesOf(const QString& text)
{
    static const QRegularExpression lineEnding(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnding);
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

void append(QList<SheetLine>& sheet, Kind kind, const QString& text)
{
    for (const QString& line : linesOf(text))
        sheet.append({kind, line});
}

} // namespace

QList<SheetLine> SheetLines(const SheetInputs& in)
{
    namespace T = Localisation;
    QList<SheetLine> sheet;
    sheet.append({Kind::MakerName, in.makerName});
    sheet.append({Kind::MakerSite, in.makerSite});
    sheet.append({Kind::Date, in.date});
    if (!in.customer.isEmpty())
        sheet.append({Kind::Customer, T::Txt_DevisClient() + T::Txt_Sep2dot() + in.customer});
    sheet.append({Kind::Reference, T::LbTxtRef() + T::Txt_Sep2dot() + in.reference, referenceLink(in.reference)});
    sheet.append({Kind::Photo, QString()});
    append(sheet, Kind::Description, in.description);
    if (in.dealer) {
        sheet.append({Kind::Heading, T::GrBoxPrices()});
        append(sheet, Kind::Price, in.prices);
        sheet.append({Kind::Heading, T::Txt_FicheRevendeur()});
        append(sheet, Kind::Detail, in.details);
    } else {
        sheet.append({Kind::Heading, T::LbTxtInfoCde()});
        sheet.append({Kind::Contact, in.contactMail});
        sheet.append({Kind::Contact, in.makerSite});
    }
    return sheet;
}

QString SheetTitle(const QString& reference)
{
    return QStringLiteral(u"Kaminor \u2013 ") + reference;
}

QString SheetCreator()
{
    return QStringLiteral("Kaminor ") + QString::fromUtf8(KaminorConfig::Version);
}

QString SheetFileName(const QString& reference)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    QString name = reference.trimmed();
    name.replace(unsafe, QStringLiteral("_"));
    // No hidden file, and no name made of dots only.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("Kaminor"));
    return name + QStringLiteral(".pdf");
}

bool SheetUsesLetter(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem;
}

} // namespace Kaminor
