#include "QuoteCsv.h"

#include "text/Localisation.h"

#include <QTimeZone>


namespace Kaminor {

namespace {

// A label without its closing colon or a menu item without its ellipsis:
// "Prix HT :" gives "Prix HT", "Dimensionnement…" "Dimensionnement".
QString heading(QString label)
{
    label = label.trimmed();
    while (label.endsWith(QLatin1Char(':')) || label.endsWith(QChar(0x2026)))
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
    QString cell;
    cell.reserve(description.size());
    qsizetype start = 0;
    while (start < description.size()) {
        qsizetype end = start;
        while (end < description.size() && description.at(end) != u'\r' && description.at(end) != u'\n')
            ++end;
        qsizetype from = start;
        while (from < end && (description.at(from).isSpace() || description.at(from) == u'-'))
            ++from;
        const QString line = description.mid(from, end - from).trimmed();
        if (!line.isEmpty()) {
            if (!cell.isEmpty())
                cell += QLatin1Char('\n');
            cell += line;
        }
        start = end + 1;
    }
    return cell;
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
            T::Txt_DevisTarif(), heading(T::Menu_OutilsDimens()), T::Txt_CsvNumero(),
            T::Txt_CsvRevision(), T::Txt_CsvStatut(), T::Txt_CsvEmisLe(),
            T::Txt_CsvValableJusqua(), T::Txt_CsvTotalHT(), T::Txt_CsvMontantTVA(),
            T::Txt_CsvTotalTTC()};
}

namespace {

// The models' names, looked up once for a whole file.
QStringList modelNames()
{
    QStringList names;
    for (int body = 0; body < groupSize(Group::Body); ++body)
        names << modelName(body);
    return names;
}

// The user's time zone, asked for once: converting to local time asks the
// system for it, with a look at its zone file, at every date.
QStringList fieldsOf(const Quote& quote, const QStringList& models, const QTimeZone& zone, const QDateTime& now)
{
    QStringList fields;
    fields.reserve(25);
    fields << quote.savedAt.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << quote.customer
           << quote.contact << quote.note << quote.reference << models.value(quote.selection.body)
           << descriptionCell(quote.description);
    if (const auto& p = quote.prices) {
        fields << cents(p->priHT) << percent(p->tvaRate) << cents(p->priTTC) << percent(p->credImpRate)
               << cents(p->credImp) << cents(p->coutFin) << decimalComma(p->coefficient, 6);
    } else {
        for (int i = 0; i < 7; ++i)
            fields << QString();
    }
    fields << quote.version << quote.priceFingerprint << quote.sizing;
    const QuoteLifecycle& l = quote.lifecycle;
    const bool numbered = !l.number.isEmpty();
    const QuoteTotals totals = quoteTotals(quote);
    fields << l.number << (numbered ? revisionLetters(l.revision) : QString())
           << statusName(statusAt(l, now), QStringLiteral("fr"))
           << (l.issuedAt.isValid() ? l.issuedAt.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                    : QString())
           << l.validUntil.toString(Qt::ISODate) << cents(totals.totalHT) << cents(totals.totalVat)
           << cents(totals.totalTTC);
    return fields;
}

} // namespace

QStringList quoteCsvFields(const Quote& quote, const QDateTime& now)
{
    return fieldsOf(quote, modelNames(), QTimeZone::systemTimeZone(), now);
}

QString quoteCsvField(const QString& field)
{
    QString text = field;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    bool quoted = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    for (qsizetype i = 0; i < text.size() && !quoted; ++i) {
        const QChar c = text.at(i);
        quoted = c == u';' || c == u'"' || c == u'\r' || c == u'\n';
    }
    if (quoted) {
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QByteArray quotesCsv(const QList<Quote>& quotes, const QDateTime& now)
{
    // Each row is encoded as it is made: a book's whole text in UTF-16 beside
    // its bytes would double what the export holds at its peak.
    QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    bytes.reserve((quotes.size() + 1) * 512);
    QString text;
    const auto row = [&bytes, &text](const QStringList& fields) {
        text.clear();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(';');
            text += quoteCsvField(fields.at(i));
        }
        text += QStringLiteral("\r\n");
        bytes += text.toUtf8();
    };
    const QStringList models = modelNames();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    row(quoteCsvHeader());
    for (const Quote& quote : quotes)
        row(fieldsOf(quote, models, zone, now));
    return bytes;
}

} // namespace Kaminor
