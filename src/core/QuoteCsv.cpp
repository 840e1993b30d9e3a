#include "QuoteCsv.h"

#include "text/Localisation.h"

#include <QRegularExpression>

namespace Kaminor {

namespace {

// A label without its closing colon: "Prix HT :" gives "Prix HT".
QString heading(QString label)
{
    label = label.trimmed();
    while (label.endsWith(QLatin1Char(':')))
        label = label.chopped(1).trimmed();
    return label;
}

// A number with a decimal comma, at most `decimals` decimals, no trailing zeros.
QString decimalComma(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString cents(qint64 value)
{
    const qint64 size = value < 0 ? -value : value;
    return (value < 0 ? QStringLiteral("-") : QString()) + QString::number(size / 100) + QLatin1Char(',')
           + QStringLiteral("%1").arg(size % 100, 2, 10, QLatin1Char('0'));
}

QString percent(double rate)
{
    return decimalComma(rate * 100, 2) + QLatin1Char('%');
}

// The description's lines without the blanks and dashes that indent them in
// the mails, one per line of the cell.
QString descriptionCell(const QString& description)
{
    static const QRegularExpression lineEnding(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression indent(QStringLiteral("^[\\s-]+"));
    QStringList lines;
    for (QString line : description.split(lineEnding)) {
        line.remove(indent);
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QStringList quoteCsvHeader()
{
    namespace T = Localisation;
    return {T::Txt_DevisDate(),  T::Txt_DevisClient(),           T::Txt_DevisContact(),
            T::Txt_DevisNote(),  T::LbTxtRef(),                  T::GrBoxBody(),
            T::Txt_DevisDescription(), heading(T::LbTxtPriceHT()), T::GrBoxTVA(),
            heading(T::LbTxtPriceTTC()), T::Txt_DevisTauxCI(),   heading(T::LbTxtCredImp()),
            heading(T::LbTxtCoutFin()), heading(T::LbTxtCoeffPrix()), T::Txt_DevisVersion(),
            T::Txt_DevisTarif()};
}

QStringList quoteCsvFields(const Quote& quote)
{
    QStringList fields;
    fields << quote.savedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << quote.customer
           << quote.contact << quote.note << quote.reference << modelName(quote.selection.body)
           << descriptionCell(quote.description);
    if (const auto& p = quote.prices) {
        fields << cents(p->priHT) << percent(p->tvaRate) << cents(p->priTTC) << percent(p->credImpRate)
               << cents(p->credImp) << cents(p->coutFin) << decimalComma(p->coefficient, 6);
    } else {
        for (int i = 0; i < 7; ++i)
            fields << QString();
    }
    fields << quote.version << quote.priceFingerprint;
    return fields;
}

QString quoteCsvField(const QString& field)
{
    QString text = field;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    static const QRegularExpression needsQuotes(QStringLiteral("[;\"\r\n]|^\\s|\\s$"));
    if (text.contains(needsQuotes)) {
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QByteArray quotesCsv(const QList<Quote>& quotes)
{
    const auto row = [](const QStringList& fields) {
        QStringList cells;
        cells.reserve(fields.size());
        for (const QString& field : fields)
            cells << quoteCsvField(field);
        return cells.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    };
    QString text = row(quoteCsvHeader());
    for (const Quote& quote : quotes)
        text += row(quoteCsvFields(quote));
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace Kaminor
