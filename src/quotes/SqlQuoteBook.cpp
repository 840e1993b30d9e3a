/*
 * Keeps a book of stove quotes in an SQL database through Qt SQL, with a SqlDialect giving the
 * driver, id columns, locking and other statements that differ between databases. The schema is
 * built and brought up to date by numbered steps inside one schema change, and a book still at an
 * older version is read with the columns it lacks filled in as its upgrade would fill them,
 * according to m_version. Every write goes through beginChange(), then statements by exec() or
 * run(), then commit(); a failing statement rolls the whole change back and leaves a BookError in
 * m_error. Quotes move through a lifecycle (draft, issued, replaced, accepted and so on), take a
 * number from a per-year counter when first issued, and carry an edition that lets a change made
 * from another desk be detected.
 */
#include "quotes/SqlQuoteBook.h"

#include "core/Prices.h"
#include "quotes/DeskUser.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace Kaminor {

namespace {

// The columns of the first version's table, after its id, as SQLite reads
// them (SqlDialect::ddl()).
const QString FirstColumns =
    QStringLiteral(" saved_at TEXT NOT NULL," // ISO 8601, UTC, to the millisecond
                   " customer TEXT NOT NULL,"
                   " contact TEXT NOT NULL DEFAULT '',"
                   " note TEXT NOT NULL DEFAULT '',"
                   " body INTEGER NOT NULL, door_glass INTEGER NOT NULL, color INTEGER NOT NULL,"
                   " side INTEGER NOT NULL, plate INTEGER NOT NULL, tablet INTEGER NOT NULL,"
                   " door_logs INTEGER NOT NULL, tva INTEGER NOT NULL, cred_imp INTEGER NOT NULL,"
                   " reference TEXT NOT NULL,"
                   " description TEXT NOT NULL,"
                   " price_text TEXT NOT NULL DEFAULT '',"
                   // Amounts in cents, rates and coefficient; all NULL for a customer's quote.
                   " pri_ht INTEGER, pri_ttc INTEGER, cred_imp_amount INTEGER, cout_fin INTEGER,"
                   " tva_rate REAL, cred_imp_rate REAL, coefficient REAL,"
                   " version TEXT NOT NULL,"
                   " price_fingerprint TEXT NOT NULL");

// The columns of a whole quote, in the order quoteFrom() reads them.
const QString QuoteColumns = QStringLiteral(
    "id, saved_at, priced_at, customer, contact, note, body, door_glass, color, side, plate, tablet, "
    "door_logs,"
    " tva, cred_imp, reference, description, price_text, pri_ht, pri_ttc, cred_imp_amount, cout_fin,"
    " tva_rate, cred_imp_rate, coefficient, version, price_fingerprint, sizing");

// The schema, step by step: each step brings a book of the version before to
// its own. A new book is made by running them all, so that a new book and an
// old one brought up to date are the same.
struct SchemaStep {
    // The version the book's stored number reaches once this step has run; upgrade() runs the step
    // only when this is above the version it read.
    int version;
    // Run in order inside the upgrade's transaction; an empty list, as step 4 is on a dialect that
    // does not reuse ids, still moves the stored version on.
    QStringList statements;
};

// The devis's columns of the quotes table, added by the fifth step.
QStringList devisColumnsAdded(const SqlDialect& dialect) {
    QStringList statements;
    // One ALTER TABLE per column, each passed through the dialect's ddl() so its types suit the
    // database; the list is appended to step 5.
    for (const char* column : {
             "postal_address TEXT NOT NULL DEFAULT ''", "site_address TEXT NOT NULL DEFAULT ''",
             "status TEXT NOT NULL DEFAULT 'draft'",
             // "D2026-0001", the same for every revision; NULL for a draft never issued.
             "quote_number TEXT", "revision INTEGER NOT NULL DEFAULT 0", "issued_at TEXT",
             // Days as "2026-12-14".
             "valid_until TEXT", "accepted_on TEXT", "deposit_received INTEGER",
             "refusal_reason TEXT NOT NULL DEFAULT ''", "follow_up TEXT",
             // The business identity as issued, in JSON; NULL for a draft.
             "issuer TEXT",
             // Every line's totals, for the book window; NULL: the stove line's alone.
             "total_ht INTEGER", "total_ttc INTEGER"})
        statements << dialect.ddl(QStringLiteral("ALTER TABLE quotes ADD COLUMN ") + QLatin1String(column));
    return statements;
}

QList<SchemaStep> schemaSteps(const SqlDialect& dialect) {
    // Passed through ddl() once and shared by steps 1 and 4, so the renewed table starts with the
    // same columns as the table it replaces.
    const QString firstColumns = dialect.ddl(FirstColumns);
    // Ids never given twice: the id of a quote deleted is not the next
    // quote's. The table is made anew with the same rows and their ids; a
    // database whose ids were never reused has nothing to do.
    QStringList renewIds;
    // Only a dialect that reuses ids gets the five statements; for any other the step stays empty.
    if (dialect.reusesIds())
        renewIds =
            QStringList{QStringLiteral("CREATE TABLE quotes_renewed (") + dialect.renewedIdColumn() +
                            QLatin1Char(',') + firstColumns +
                            dialect.ddl(QStringLiteral(", priced_at TEXT, sizing TEXT NOT NULL DEFAULT '')")),
                        QStringLiteral("INSERT INTO quotes_renewed (") + QuoteColumns +
                            QStringLiteral(") SELECT ") + QuoteColumns + QStringLiteral(" FROM quotes"),
                        QStringLiteral("DROP TABLE quotes"),
                        QStringLiteral("ALTER TABLE quotes_renewed RENAME TO quotes"),
                        QStringLiteral("CREATE INDEX quotes_by_date ON quotes (saved_at)")};
    // Steps in ascending version order, which upgrade() relies on: each assumes the columns the
    // steps before it made. Step 4's copy names QuoteColumns, so its new table adds priced_at and
    // sizing after the first columns, as steps 2 and 3 did, and the date index is made again
    // because dropping the old table drops its index.
    return {
        {1,
         {QStringLiteral("CREATE TABLE quotes (") + dialect.idColumn() + QLatin1Char(',') + firstColumns +
          QLatin1Char(')')}},
        {2,
         {QStringLiteral("ALTER TABLE quotes ADD COLUMN priced_at TEXT"),
          QStringLiteral("UPDATE quotes SET priced_at = saved_at"),
          QStringLiteral("CREATE INDEX quotes_by_date ON quotes (saved_at)")}},
        // The sheet's sizing line of a room sized for the quote's model; none before.
        {3, {QStringLiteral("ALTER TABLE quotes ADD COLUMN sizing TEXT NOT NULL DEFAULT ''")}},
        {4, renewIds},
        // The devis. The quotes saved before are drafts with the stove line alone.
        {5,
         devisColumnsAdded(dialect) + QStringList{
          // Two issues never share a number.
          QStringLiteral("CREATE UNIQUE INDEX quotes_by_number ON quotes (quote_number, revision)"),
          // The further lines: quantity in thousandths, amounts in cents, rate in hundredths of a percent.
          dialect.ddl(QStringLiteral("CREATE TABLE quote_items (quote_id INTEGER NOT NULL, line_no INTEGER NOT NULL,"
                                     " kind TEXT NOT NULL, description TEXT NOT NULL, quantity INTEGER NOT NULL,"
                                     " unit TEXT NOT NULL, unit_price INTEGER NOT NULL, vat_rate INTEGER NOT NULL,"
                                     " PRIMARY KEY (quote_id, line_no))")),
          QStringLiteral("CREATE TABLE business (name TEXT PRIMARY KEY, value TEXT NOT NULL)"),
          // The last sequence given in each year: never taken back.
          dialect.ddl(QStringLiteral("CREATE TABLE quote_counters (year INTEGER PRIMARY KEY,"
                                     " last_sequence INTEGER NOT NULL)")),
          QStringLiteral("CREATE TABLE item_templates (") + dialect.renewedIdColumn() +
              dialect.ddl(QStringLiteral(", kind TEXT NOT NULL, description TEXT NOT NULL, quantity INTEGER NOT NULL,"
                                         " unit TEXT NOT NULL, unit_price INTEGER NOT NULL,"
                                         " vat_rate INTEGER NOT NULL)"))}},
        // Who made each quote and who changed it last. The quotes stored
        // before are at their first edition, last changed when saved, by no
        // one known.
        {6,
         {dialect.ddl(QStringLiteral("ALTER TABLE quotes ADD COLUMN edition INTEGER NOT NULL DEFAULT 1")),
          QStringLiteral("ALTER TABLE quotes ADD COLUMN created_by TEXT NOT NULL DEFAULT ''"),
          QStringLiteral("ALTER TABLE quotes ADD COLUMN changed_by TEXT NOT NULL DEFAULT ''"),
          QStringLiteral("ALTER TABLE quotes ADD COLUMN changed_at TEXT"),
          QStringLiteral("UPDATE quotes SET changed_at = saved_at")}},
    };
}

// The devis's columns of a quote, after QuoteColumns, in the order quoteFrom() reads them.
const QString LifecycleColumns = QStringLiteral(
    "status, quote_number, revision, issued_at, valid_until, accepted_on, deposit_received, refusal_reason,"
    " follow_up");
// Twelve columns: the two addresses, the nine of LifecycleColumns and the issuer, which
// quoteFrom() reads at positions 28 to 39.
const QString DevisColumns =
    QStringLiteral("postal_address, site_address, ") + LifecycleColumns + QStringLiteral(", issuer");

using ColumnDefault = std::pair<const char*, const char*>;

// The columns, each one that is in the defaults replaced by its value.
QString withDefaults(const QString& columns, std::initializer_list<ColumnDefault> defaults) {
    QString read = columns;
    // A whole-word match, with the underscore counted as part of a word, so "issued_at" is not
    // taken for a shorter name; e.g. {"status", "'draft'"} turns "status, revision" into "'draft'
    // AS status, revision", keeping the result column's name.
    for (const auto& [column, value] : defaults)
        read.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(column))),
                     QLatin1String(value) + QStringLiteral(" AS ") + QLatin1String(column));
    return read;
}

// The devis's columns from a book of that version read as it is.
QString devisColumns(int version, const QString& columns) {
    // From version 5 on the table has every devis column, so the list is read as given.
    if (version >= 5)
        return columns;
    // Each value is the column's DEFAULT from step 5, or NULL where it has none, so an older book
    // reads as it would once upgraded.
    return withDefaults(columns, {{"postal_address", "''"}, {"site_address", "''"}, {"status", "'draft'"},
                                  {"quote_number", "NULL"}, {"revision", "0"}, {"issued_at", "NULL"},
                                  {"valid_until", "NULL"}, {"accepted_on", "NULL"}, {"deposit_received", "NULL"},
                                  {"refusal_reason", "''"}, {"follow_up", "NULL"}, {"issuer", "NULL"},
                                  {"total_ht", "NULL"}, {"total_ttc", "NULL"}});
}

// What the book keeps of a quote's changes, in the order quoteFrom() reads
// them after DevisColumns, from a book of that version read as it is.
QString recordColumns(int version) {
    const QString columns = QStringLiteral("edition, created_by, changed_by, changed_at");
    // From version 6 the four columns exist; before, edition reads 1 as its column default and
    // changed_at reads saved_at, as step 6's UPDATE sets it.
    if (version >= 6)
        return columns;
    return withDefaults(columns,
                        {{"edition", "1"}, {"created_by", "''"}, {"changed_by", "''"}, {"changed_at", "saved_at"}});
}

// The columns of QuoteColumns that a book of that version has.
QString columnsOf(int version) {
    QString columns = QuoteColumns;
    // Used by hasTableOf(): a version 2 book lacks sizing (step 3); a version 1 book lacks
    // priced_at too (step 2).
    if (version < 3)
        columns.remove(QStringLiteral(", sizing"));
    if (version < 2)
        columns.remove(QStringLiteral(" priced_at,"));
    return columns;
}

// QuoteColumns from a book of that version read as it is: what it lacks, as
// its upgrade would fill it in.
QString readColumns(int version) {
    QString columns = QuoteColumns;
    if (version < 3)
        columns.replace(QStringLiteral(", sizing"), QStringLiteral(", '' AS sizing"));
    // A version 1 book reads saved_at in priced_at's place, the value step 2's UPDATE copies into
    // it.
    if (version < 2)
        columns.replace(QStringLiteral(" priced_at,"), QStringLiteral(" saved_at AS priced_at,"));
    return columns;
}

QString dateText(const QDateTime& date) {
    // Converted to UTC so that every stored date ends in Z with a fixed width and so sorts as text
    // in time order, as ORDER BY saved_at needs; dateFrom()'s fast path reads exactly this form.
    return date.toUTC().toString(Qt::ISODateWithMs);
}

// The dates as the book writes them, "2026-12-14T09:30:00.000Z", read without
// the general parser (ten thousand of them open the book window); any other
// form through it.
QDateTime dateFrom(const QVariant& value) {
    const QString text = value.toString();
    // The value of the given count of characters from position from, or -1 at the first non-digit,
    // which makes the QDate or QTime built from it invalid and sends the text to the general
    // parser.
    const auto number = [&text](qsizetype from, qsizetype digits) {
        int n = 0;
        for (qsizetype i = from; i < from + digits; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    // The 24-character form: year at 0 to 3, month 5 to 6, day 8 to 9, hour 11 to 12, minutes 14
    // to 15, seconds 17 to 18, milliseconds 20 to 22.
    if (text.size() == 24 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u'T' &&
        text.at(13) == u':' && text.at(16) == u':' && text.at(19) == u'.' && text.at(23) == u'Z') {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    // Any other text, or one of that shape with an impossible value such as month 13, goes through
    // Qt's ISO parser; text it cannot read gives an invalid QDateTime.
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// Text as the table holds it: Qt SQL binds a null string as NULL.
QString text(const QString& value) {
    // For the NOT NULL text columns: a null QString becomes an empty one that is not null, so it
    // binds as '' and the insert is not rejected.
    return value.isNull() ? QString(QLatin1String("")) : value;
}

QVariant dayText(const QDate& day) {
    // An invalid day binds as NULL, clearing the column; a valid one as "yyyy-MM-dd".
    return day.isValid() ? QVariant(day.toString(Qt::ISODate)) : QVariant();
}

QDate dayFrom(const QVariant& value) {
    // NULL reads as an invalid QDate, and so does text not in ISO form.
    return value.isNull() ? QDate() : QDate::fromString(value.toString(), Qt::ISODate);
}

// The identity's texts by the names the book keeps them under.
struct IdentityText {
    // The key under which the text is kept, both as a row name in the business table and as a key
    // of an issued quote's issuer JSON.
    const char* name;
    // A pointer to the identity's member, so one table serves both writing and reading.
    QString BusinessIdentity::*member;
};
// The thirteen texts of the identity; identityObject() and identityFrom() both walk this table, so
// a text added here is written and read by both.
constexpr IdentityText IdentityTexts[] = {
    {"company_name", &BusinessIdentity::companyName}, {"legal_form", &BusinessIdentity::legalForm},
    {"address", &BusinessIdentity::address}, {"phone", &BusinessIdentity::phone},
    {"email", &BusinessIdentity::email}, {"siret", &BusinessIdentity::siret},
    {"registration", &BusinessIdentity::registration}, {"vat_number", &BusinessIdentity::vatNumber},
    {"insurer", &BusinessIdentity::insurer}, {"policy_number", &BusinessIdentity::policyNumber},
    {"coverage", &BusinessIdentity::coverage}, {"rge_qualification", &BusinessIdentity::rgeQualification},
    {"conditions", &BusinessIdentity::conditions}};

QJsonObject identityObject(const BusinessIdentity& identity) {
    QJsonObject object;
    for (const IdentityText& t : IdentityTexts)
        object.insert(QLatin1String(t.name), identity.*t.member);
    // The two numbers go in as JSON numbers; setBusinessIdentity() stores each value as its text,
    // e.g. 30 as "30".
    object.insert(QStringLiteral("validity_days"), identity.validityDays);
    object.insert(QStringLiteral("deposit_percent"), identity.depositPercent);
    return object;
}

// An identity from its names' values; a value missing keeps its default.
BusinessIdentity identityFrom(const QJsonObject& object) {
    BusinessIdentity identity;
    for (const IdentityText& t : IdentityTexts)
        identity.*t.member = object.value(QLatin1String(t.name)).toVariant().toString();
    for (const auto& [name, member] : {std::pair{"validity_days", &BusinessIdentity::validityDays},
                                       std::pair{"deposit_percent", &BusinessIdentity::depositPercent}}) {
        const QJsonValue value = object.value(QLatin1String(name));
        // The two numbers are set only when present, so an absent one keeps BusinessIdentity's
        // default; a present one is read through its text, so both the JSON number 30 and the
        // stored text "30" give 30.
        if (!value.isUndefined())
            identity.*member = value.toVariant().toString().toInt();
    }
    return identity;
}

// The lifecycle from LifecycleColumns at column c.
QuoteLifecycle lifecycleFrom(const QSqlQuery& q, int c) {
    // Reads the nine columns c to c + 8 in LifecycleColumns order.
    QuoteLifecycle l;
    l.status = statusFromCode(q.value(c).toString());
    l.number = q.value(c + 1).toString();
    l.revision = q.value(c + 2).toInt();
    // issuedAt and depositReceived are set only from non-NULL cells, so a draft leaves them unset.
    if (!q.isNull(c + 3))
        l.issuedAt = dateFrom(q.value(c + 3));
    // The days read NULL as invalid dates, the form a quote not yet accepted or followed up has.
    l.validUntil = dayFrom(q.value(c + 4));
    l.acceptedOn = dayFrom(q.value(c + 5));
    if (!q.isNull(c + 6))
        l.depositReceived = q.value(c + 6).toLongLong();
    l.refusalReason = q.value(c + 7).toString();
    l.followUp = dayFrom(q.value(c + 8));
    return l;
}

QuoteItem itemFrom(const QSqlQuery& q, int c) {
    QuoteItem item;
    // Reads six columns from c, in ItemColumns order.
    item.kind = lineKindFromCode(q.value(c).toString());
    item.description = q.value(c + 1).toString();
    // Stored in thousandths: 2500 reads as 2.5.
    item.quantity = q.value(c + 2).toLongLong() / 1000.0;
    item.unit = lineUnitFromCode(q.value(c + 3).toString());
    item.unitPrice = q.value(c + 4).toLongLong();
    // Stored in hundredths of a percent: 2000 reads as 0.2, that is 20 %.
    item.vatRate = q.value(c + 5).toInt() / 10000.0;
    return item;
}

// A line's values as the book binds them, after its key.
QVariantList itemValues(const QuoteItem& item) {
    // The six values bind in ItemColumns order after the caller's own key values.
    return {lineKindCode(item.kind),
            text(item.description),
            qint64(std::llround(std::clamp(item.quantity, -QuantityMax, QuantityMax) * 1000)),
            lineUnitCode(item.unit),
            std::clamp(item.unitPrice, -UnitPriceMax, UnitPriceMax),
            vatBasisPoints(item.vatRate)};
}
// Shared by the item and template statements, so reads and writes name the same columns in the
// same order.
const QString ItemColumns = QStringLiteral("kind, description, quantity, unit, unit_price, vat_rate");

QVariant nullable(const std::optional<QuotePrices>& prices, auto member) {
    // No prices: NULL, the form every price column has for a customer's quote; otherwise the
    // member's value.
    return prices ? QVariant::fromValue((*prices).*member) : QVariant();
}

Quote quoteFrom(const QSqlQuery& q) {
    // Reads a row of wholeQuote() by position: 28 columns of QuoteColumns, 12 of DevisColumns,
    // then the 4 record columns, with c counting through them.
    Quote quote;
    int c = 0;
    quote.id = q.value(c++).toLongLong();
    quote.savedAt = dateFrom(q.value(c++));
    quote.pricedAt = dateFrom(q.value(c++));
    quote.customer = q.value(c++).toString();
    quote.contact = q.value(c++).toString();
    quote.note = q.value(c++).toString();
    Selection& s = quote.selection;
    // The nine selection indexes, columns 6 to 14, in the same order as QuoteColumns.
    for (qint16* index :
         {&s.body, &s.doorGlass, &s.color, &s.side, &s.plate, &s.tablet, &s.doorLogs, &s.tva, &s.credImp})
        *index = qint16(q.value(c++).toInt());
    quote.reference = q.value(c++).toString();
    quote.description = q.value(c++).toString();
    quote.priceText = q.value(c++).toString();
    // The prices are read only when cout_fin, the fourth price column, is not NULL; c stays on
    // pri_ht so the seven are read by offset, and c moves past them below whether they were read
    // or not.
    if (!q.isNull(c + 3)) {
        QuotePrices p;
        p.priHT = q.value(c).toLongLong();
        p.priTTC = q.value(c + 1).toLongLong();
        p.credImp = q.value(c + 2).toLongLong();
        p.coutFin = q.value(c + 3).toLongLong();
        p.tvaRate = q.value(c + 4).toDouble();
        p.credImpRate = q.value(c + 5).toDouble();
        p.coefficient = q.value(c + 6).toDouble();
        quote.prices = p;
    }
    c += 7;
    quote.version = q.value(c++).toString();
    quote.priceFingerprint = q.value(c++).toString();
    quote.sizing = q.value(c++).toString();
    quote.postalAddress = q.value(c++).toString();
    quote.siteAddress = q.value(c++).toString();
    // The lifecycle occupies columns 30 to 38.
    quote.lifecycle = lifecycleFrom(q, c);
    c += 9;
    // A NULL issuer, a draft's, leaves the quote without one; otherwise the stored JSON text is
    // parsed back into an identity.
    if (!q.isNull(c))
        quote.issuer = identityFrom(QJsonDocument::fromJson(q.value(c).toString().toUtf8()).object());
    ++c;
    // The record columns, 40 to 43: edition, creator, last changer and when.
    quote.edition = q.value(c++).toInt();
    quote.createdBy = q.value(c++).toString();
    quote.changedBy = q.value(c++).toString();
    quote.changedAt = dateFrom(q.value(c++));
    return quote;
}

// The totals of a line of the book window whose totals were not kept: a
// quote saved before the devis, with its stove line alone.
void stoveTotals(QuoteSummary& line, const QVariant& priHT, const QVariant& tvaRate, int tva) {
    // A single item whose unit price is the stored pri_ht, 0 when NULL, and whose rate is tva_rate
    // or, when that is NULL, the rate tvaRate() gives for the selection's tva index.
    QuoteItem stove;
    stove.unitPrice = priHT.isNull() ? 0 : priHT.toLongLong();
    stove.vatRate = tvaRate.isNull() ? Kaminor::tvaRate(tva) : tvaRate.toDouble();
    const QuoteTotals totals = computeTotals({stove});
    line.totalHT = totals.totalHT;
    line.totalTTC = totals.totalTTC;
}

} // namespace

SqlQuoteBook::SqlQuoteBook(const SqlDialect& dialect)
    : m_dialect(dialect), m_connection(QStringLiteral("kaminor-quotes-%1").arg(quintptr(this), 0, 16)) {}

SqlQuoteBook::~SqlQuoteBook() {
    // Removes this book's connection from Qt's registry so the name is free again.
    disconnect();
}

QSqlDatabase SqlQuoteBook::connection() const {
    // false: hands back the registered connection without trying to open it; an unregistered name
    // gives an invalid one.
    return QSqlDatabase::database(m_connection, false);
}

QSqlDatabase SqlQuoteBook::addConnection() {
    // Registers a connection under this book's name with the dialect's driver.
    return QSqlDatabase::addDatabase(m_dialect.driver(), m_connection);
}

void SqlQuoteBook::disconnect() {
    // Nothing to do when no connection was registered under this name.
    if (!QSqlDatabase::contains(m_connection))
        return;
    // The handle database() returns is a temporary, gone before removeDatabase(), which Qt wants
    // called with no handle to the connection still alive.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool SqlQuoteBook::fail(BookProblem problem, const QString& detail) {
    // Returns false so that a caller can end with return fail(...).
    m_error = {problem, detail};
    return false;
}

QuoteBook::Opening SqlQuoteBook::open(Mode mode) {
    Opening opening;
    // Cleared at each call so the result tells only of this opening.
    m_error = {};
    // A book already open is reported open without being opened again; after a failed opening the
    // connection is removed so the next call starts afresh.
    if (!m_open && !openBook(mode, opening)) {
        disconnect();
        opening.error = m_error;
        return opening;
    }
    m_open = true;
    opening.ok = true;
    return opening;
}

bool SqlQuoteBook::hasDriver() {
    if (QSqlDatabase::isDriverAvailable(m_dialect.driver()))
        return true;
    // The detail is the driver's name.
    return fail(BookProblem::NoDriver, m_dialect.driver());
}

bool SqlQuoteBook::fail(const QSqlError& error) {
    // The dialect maps the database's error to a problem first.
    BookProblem problem = m_dialect.problemOf(error);
    // A server that went away leaves the connection closed.
    if (problem == BookProblem::Other && QSqlDatabase::contains(m_connection) && !connection().isOpen())
        problem = BookProblem::Unreachable;
    return fail(problem, error.text());
}

bool SqlQuoteBook::mayWrite() {
    // A book not open, or one with m_missing set, cannot be written; a book newer than this code
    // is refused as TooNew; otherwise the connection is restored if lost.
    if (!m_open || m_missing)
        return fail(BookProblem::Other, path());
    if (m_newer)
        return fail(BookProblem::TooNew, path());
    return reconnect();
}

std::optional<QString> SqlQuoteBook::changeStamp() {
    // A book with m_missing set gives an empty stamp; a failed read or one with no row gives
    // nothing, with the problem in m_error.
    bool empty = false;
    std::optional<QSqlQuery> q = read(m_dialect.changeStamp(), empty);
    if (empty)
        return QString();
    if (!q || !q->next())
        return std::nullopt;
    return q->value(0).toString();
}

bool SqlQuoteBook::rollBack(QSqlQuery& q) {
    // Taken before the ROLLBACK, whose exec() replaces the query's lastError().
    const QSqlError error = q.lastError();
    // A failure of the ROLLBACK itself is not reported.
    q.exec(QStringLiteral("ROLLBACK"));
    return fail(error);
}

bool SqlQuoteBook::run(QSqlQuery& q, const QStringList& statements) {
    // Stops at the first failing statement, which rolls the transaction back, so the statements
    // after it never run.
    for (const QString& statement : statements)
        if (!q.exec(statement))
            return rollBack(q);
    return true;
}

bool SqlQuoteBook::hasTableOf(int version) {
    QSqlQuery q(connection());
    // A zero-row query naming the columns of that version: it succeeds only if the table has every
    // one of them, and reads no data.
    if (q.exec(QStringLiteral("SELECT ") + columnsOf(version) + QStringLiteral(" FROM quotes LIMIT 0")))
        return true;
    fail(q.lastError());
    return false;
}

bool SqlQuoteBook::upgrade() {
    QSqlQuery q(connection());
    // The dialect's statements that open the schema change's transaction and take its lock.
    if (!run(q, m_dialect.beginSchemaChange()) || !run(q, m_dialect.prepareSchema()))
        return false;
    // Read under the change's lock: another desk may have brought the book
    // up to date meanwhile.
    if (!q.exec(m_dialect.readVersion()) || !q.next())
        return rollBack(q);
    // 0 for a book that has no schema yet.
    const int from = q.value(0).toInt();
    if (from > QuoteBookSchemaVersion) {
        // The rollback's own error is not kept; the problem is TooNew with the book's path.
        q.exec(QStringLiteral("ROLLBACK"));
        return fail(BookProblem::TooNew, path());
    }
    // A new book is first marked by the dialect's markNew() statements, then gets every step from
    // 1.
    if (from == 0 && !run(q, m_dialect.markNew()))
        return false;
    // E.g. a book at version 3 runs steps 4, 5 and 6, writing 4, 5 and 6 as it goes; all of it
    // commits together or none of it does.
    for (const SchemaStep& step : schemaSteps(m_dialect)) {
        if (step.version <= from)
            continue;
        // The version is written after each step inside the same transaction.
        if (!run(q, step.statements) || !run(q, {m_dialect.writeVersion(step.version)}))
            return false;
    }
    return run(q, {QStringLiteral("COMMIT")});
}

bool SqlQuoteBook::beginChange(QSqlQuery& q) {
    // Cleared so that a failure reports only this change's problem.
    m_error = {};
    if (!mayWrite())
        return false;
    // On the connection as it is now: a lost one was made anew.
    q = QSqlQuery(connection());
    // The dialect's statements that open a write transaction on that query.
    return run(q, m_dialect.beginChange());
}

bool SqlQuoteBook::commit(QSqlQuery& q) {
    // The other desks are told of the change as it commits.
    return run(q, m_dialect.announceChange() << QStringLiteral("COMMIT"));
}

// Copies every row of another SQL book into this one, which must be empty, and returns the number
// of quotes copied.
std::optional<int> SqlQuoteBook::copyFrom(QuoteBook& source) {
    m_error = {};
    auto* from = dynamic_cast<SqlQuoteBook*>(&source);
    // Only another SQL book that has been opened can be a source.
    if (!from || !from->m_open)
        return fail(BookProblem::Other, source.path()), std::nullopt;
    // A source with m_missing set is taken at any version; any other must be exactly at
    // QuoteBookSchemaVersion, and any other version is refused as TooNew.
    if (!from->m_missing && from->m_version != QuoteBookSchemaVersion)
        return fail(BookProblem::TooNew, source.path()), std::nullopt;
    QSqlQuery q(connection());
    if (!beginChange(q))
        return std::nullopt;
    // Counted inside the change: a book holding any quote or any year's counter is refused as
    // NotEmpty, with 0 as the detail.
    if (!exec(q, QStringLiteral("SELECT (SELECT count(*) FROM quotes) + (SELECT count(*) FROM quote_counters)"), {})
        || !q.next())
        return std::nullopt;
    if (q.value(0).toLongLong() > 0)
        return refuse(q, BookProblem::NotEmpty, 0), std::nullopt;
    // Every table as it is, row by row and column by column, ids included:
    // the quotes, their lines, the counters, the business identity and the
    // dealer's line templates.
    int copied = 0;
    // The quotes come before their lines and the counters before nothing else depends on them; all
    // run in this book's one change.
    for (const char* table : {"quotes", "quote_items", "quote_counters", "business", "item_templates"}) {
        // A source with m_missing set has no tables: nothing is copied and the empty change still
        // commits, giving 0.
        if (from->m_missing)
            break;
        QSqlQuery rows(from->connection());
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(table))) {
            fail(rows.lastError());
            return abandon(q), std::nullopt;
        }
        // The insert names the source's own columns, so each value goes to the column of the same
        // name whatever its position in either table.
        const QSqlRecord record = rows.record();
        QStringList columns;
        for (int c = 0; c < record.count(); ++c)
            columns << record.fieldName(c);
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(QLatin1String(table), columns.join(QStringLiteral(", ")),
                                        QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        while (rows.next()) {
            QVariantList values;
            for (int c = 0; c < record.count(); ++c)
                values << rows.value(c);
            // A failing insert has already rolled back the whole copy.
            if (!exec(q, insert, values))
                return std::nullopt;
            if (qstrcmp(table, "quotes") == 0)
                ++copied;
        }
    }
    // The ids were written as given; the dialect's afterGivenIds() statements run for the two
    // tables whose ids the database otherwise gives, before the commit.
    if (!run(q, m_dialect.afterGivenIds(QStringLiteral("quotes")) + m_dialect.afterGivenIds(QStringLiteral("item_templates")))
        || !commit(q))
        return std::nullopt;
    // The quotes copied; lines, counters, identity and templates are not counted.
    return copied;
}

bool SqlQuoteBook::exec(QSqlQuery& q, const QString& statement, const QVariantList& values) {
    // Values bind by position, the first to position 0; a failing prepare or exec rolls back the
    // whole change and returns false.
    if (!q.prepare(statement))
        return rollBack(q);
    for (qsizetype i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return q.exec() || rollBack(q);
}

qint64 SqlQuoteBook::insert(QSqlQuery& q, const Quote& quote) {
    QString columns = QuoteColumns;
    // Every column of QuoteColumns but id; the ones not listed take their column defaults, so a
    // new row is a draft at revision 0 and edition 1, with no number.
    columns.remove(QStringLiteral("id, "));
    columns += QStringLiteral(", postal_address, site_address, total_ht, total_ttc, created_by, changed_by, changed_at");
    QStringList places;
    // One named placeholder per column, such as ":saved_at"; exec() binds the values to them by
    // position, so values must follow the columns' order.
    for (const QString& column : columns.split(QLatin1Char(',')))
        places << QLatin1Char(':') + column.trimmed();
    const Selection& s = quote.selection;
    const auto& p = quote.prices;
    // A quote never priced apart from its save takes its save time as priced_at.
    const QDateTime pricedAt = quote.pricedAt.isValid() ? quote.pricedAt : quote.savedAt;
    // The totals of all lines are kept with the quote so the book window need not work them out
    // again.
    const QuoteTotals totals = quoteTotals(quote);
    // The same desk user is creator and last changer, and changed_at is the save time.
    const QString author = deskUser();
    const QVariantList values{dateText(quote.savedAt),
                              dateText(pricedAt),
                              text(quote.customer),
                              text(quote.contact),
                              text(quote.note),
                              s.body,
                              s.doorGlass,
                              s.color,
                              s.side,
                              s.plate,
                              s.tablet,
                              s.doorLogs,
                              s.tva,
                              s.credImp,
                              text(quote.reference),
                              text(quote.description),
                              text(quote.priceText),
                              nullable(p, &QuotePrices::priHT),
                              nullable(p, &QuotePrices::priTTC),
                              nullable(p, &QuotePrices::credImp),
                              nullable(p, &QuotePrices::coutFin),
                              nullable(p, &QuotePrices::tvaRate),
                              nullable(p, &QuotePrices::credImpRate),
                              nullable(p, &QuotePrices::coefficient),
                              text(quote.version),
                              text(quote.priceFingerprint),
                              text(quote.sizing),
                              text(quote.postalAddress),
                              text(quote.siteAddress),
                              totals.totalHT,
                              totals.totalTTC,
                              author,
                              author,
                              dateText(quote.savedAt)};
    // 34 columns and 34 values.
    Q_ASSERT(values.size() == places.size());
    if (!exec(q,
              QStringLiteral("INSERT INTO quotes (") + columns + QStringLiteral(") VALUES (") +
                  places.join(QStringLiteral(", ")) + QStringLiteral(") RETURNING id"),
              values))
        return 0;
    // No id returned: the change is rolled back and 0 returned.
    if (!q.next()) {
        rollBack(q);
        return 0;
    }
    const qint64 id = q.value(0).toLongLong();
    // The lines go into the same change; a failing one has already rolled it back, and 0 is
    // returned.
    return insertItems(q, id, quote.items) ? id : 0;
}

bool SqlQuoteBook::insertItems(QSqlQuery& q, qint64 id, const QList<QuoteItem>& items) {
    // line_no counts from 0 in list order, the order itemsOf() reads them back in.
    for (qsizetype n = 0; n < items.size(); ++n)
        if (!exec(q,
                  QStringLiteral("INSERT INTO quote_items (quote_id, line_no, ") + ItemColumns +
                      QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  QVariantList{id, qint64(n)} + itemValues(items.at(n))))
            return false;
    return true;
}

qint64 SqlQuoteBook::save(const Quote& quote) {
    QSqlQuery q(connection());
    if (!beginChange(q))
        return 0;
    const qint64 id = insert(q, quote);
    // 0 on any failure; the id only once the change has committed.
    return id && commit(q) ? id : 0;
}

std::optional<SqlQuoteBook::Standing> SqlQuoteBook::changeOf(QSqlQuery& q, qint64 id) {
    // Opens a change and reads the quote's standing in it; on failure the change is already rolled
    // back.
    if (!beginChange(q))
        return std::nullopt;
    return standing(q, id);
}

bool SqlQuoteBook::abandon(QSqlQuery& q) {
    // For a failure recorded by a call that sets m_error itself: the change is rolled back and
    // that error kept as it was.
    const BookError error = m_error;
    q.exec(QStringLiteral("ROLLBACK"));
    m_error = error;
    return false;
}

bool SqlQuoteBook::refuse(QSqlQuery& q, BookProblem problem, qint64 id) {
    q.exec(QStringLiteral("ROLLBACK"));
    // The detail is the id as text, e.g. "42".
    return fail(problem, QString::number(id));
}

std::optional<SqlQuoteBook::Standing> SqlQuoteBook::standing(QSqlQuery& q, qint64 id) {
    if (!exec(q, QStringLiteral("SELECT status, quote_number, revision, valid_until FROM quotes WHERE id = ?"), {id}))
        return std::nullopt;
    // An unknown id is NotFound, and the change is rolled back.
    if (!q.next()) {
        refuse(q, BookProblem::NotFound, id);
        return std::nullopt;
    }
    Standing standing{statusFromCode(q.value(0).toString()), q.value(1).toString(), q.value(2).toInt(),
                      dayFrom(q.value(3))};
    // Releases the result so that q can run the change's next statement.
    q.finish();
    return standing;
}

bool SqlQuoteBook::remove(qint64 id) {
    QSqlQuery q(connection());
    if (!beginChange(q))
        return false;
    if (!exec(q, QStringLiteral("SELECT status FROM quotes WHERE id = ?"), {id}))
        return false;
    // An unknown id is no error: there is nothing to remove.
    if (q.next() && !removable(statusFromCode(q.value(0).toString()))) {
        // A status that may not be removed is refused and nothing is deleted.
        return refuse(q, BookProblem::NotAllowed, id);
    }
    // The lines go before their quote, both inside the change; an unknown id deletes nothing and
    // still commits.
    return exec(q, QStringLiteral("DELETE FROM quote_items WHERE quote_id = ?"), {id}) &&
           exec(q, QStringLiteral("DELETE FROM quotes WHERE id = ?"), {id}) && commit(q);
}

std::optional<QSqlQuery> SqlQuoteBook::read(const QString& statement, bool& empty, const QVariant& bound) {
    // Cleared so that m_error tells only of this read.
    m_error = {};
    // A book with m_missing set reads as empty, without error: empty is true and nothing is
    // returned, which callers turn into an empty result.
    empty = m_missing;
    if (m_missing)
        return std::nullopt;
    if (!m_open) {
        fail(BookProblem::Other, path());
        return std::nullopt;
    }
    if (!reconnect())
        return std::nullopt;
    QSqlQuery q(connection());
    // Forward only: every caller reads the rows once, in order.
    q.setForwardOnly(true);
    bool ran = false;
    // An invalid bound runs the statement as it is; a valid one, even 0, is bound to its single
    // "?".
    if (bound.isValid()) {
        ran = q.prepare(statement);
        if (ran) {
            q.addBindValue(bound);
            ran = q.exec();
        }
    } else {
        ran = q.exec(statement);
    }
    if (!ran) {
        fail(q.lastError());
        return std::nullopt;
    }
    return q;
}

std::optional<QList<QuoteSummary>> SqlQuoteBook::summaries() {
    return readSummaries(QVariant());
}

std::optional<QList<QuoteSummary>> SqlQuoteBook::newestSummaries(int count) {
    // A negative count becomes 0, which gives LIMIT 0 and no lines.
    return readSummaries(QVariant(std::max(count, 0)));
}

std::optional<QList<QuoteSummary>> SqlQuoteBook::readSummaries(const QVariant& limit) {
    bool empty = false;
    // Positions: 0 to 10 fixed columns, 11 to 19 the lifecycle, 20 and 21 the totals, 22 to 25 the
    // record columns, filled by defaults on an older book. Newest first; quotes saved at the same
    // time come by descending id.
    std::optional<QSqlQuery> q = read(
        QStringLiteral("SELECT id, saved_at, customer, contact, note, reference, body, cout_fin, pri_ht, tva_rate,"
                       " tva, ") +
            devisColumns(m_version, LifecycleColumns + QStringLiteral(", total_ht, total_ttc")) +
            QStringLiteral(", ") + recordColumns(m_version) + QStringLiteral(" FROM quotes ORDER BY saved_at DESC, id DESC") +
            (limit.isValid() ? QStringLiteral(" LIMIT ?") : QString()),
        empty, limit);
    if (!q)
        return empty ? std::optional(QList<QuoteSummary>()) : std::nullopt;
    QList<QuoteSummary> lines;
    while (q->next()) {
        QuoteSummary line;
        line.id = q->value(0).toLongLong();
        line.savedAt = dateFrom(q->value(1));
        line.customer = q->value(2).toString();
        line.contact = q->value(3).toString();
        line.note = q->value(4).toString();
        line.reference = q->value(5).toString();
        line.body = qint16(q->value(6).toInt());
        // coutFin is set only from a non-NULL cell; a customer's quote has none.
        if (!q->isNull(7))
            line.coutFin = q->value(7).toLongLong();
        line.lifecycle = lifecycleFrom(*q, 11);
        // A NULL total_ttc, which every quote saved before step 5 has and which an older book's
        // defaults give too, means the stove line's totals from pri_ht, tva_rate and tva.
        if (q->isNull(21)) {
            stoveTotals(line, q->value(8), q->value(9), q->value(10).toInt());
        } else {
            line.totalHT = q->value(20).toLongLong();
            line.totalTTC = q->value(21).toLongLong();
        }
        // 22: the edition, which the window does not show.
        line.createdBy = q->value(23).toString();
        line.changedBy = q->value(24).toString();
        line.changedAt = dateFrom(q->value(25));
        lines.append(line);
    }
    return lines;
}

std::optional<QHash<qint64, QList<QuoteItem>>> SqlQuoteBook::itemsOf(qint64 id) {
    QHash<qint64, QList<QuoteItem>> items;
    // Before step 5 there is no quote_items table, so no quote has further lines.
    if (m_version < 5)
        return items;
    bool empty = false;
    // An id of 0 reads the lines of every quote; any other, only that quote's.
    const QString statement = QStringLiteral("SELECT quote_id, ") + ItemColumns + QStringLiteral(" FROM quote_items") +
                              (id ? QStringLiteral(" WHERE quote_id = ?") : QString()) +
                              QStringLiteral(" ORDER BY quote_id, line_no");
    std::optional<QSqlQuery> q = read(statement, empty, id ? QVariant(id) : QVariant());
    if (!q)
        return empty ? std::optional(items) : std::nullopt;
    // Each line goes to its quote's list, in line_no order; a quote without lines has no entry.
    while (q->next())
        items[q->value(0).toLongLong()].append(itemFrom(*q, 1));
    return items;
}

namespace {

QString wholeQuote(int version) {
    // The select of a whole quote in quoteFrom()'s order, with an older book's absent columns
    // filled by their defaults.
    return QStringLiteral("SELECT ") + readColumns(version) + QStringLiteral(", ") +
           devisColumns(version, DevisColumns) + QStringLiteral(", ") + recordColumns(version) +
           QStringLiteral(" FROM quotes");
}

} // namespace

std::optional<Quote> SqlQuoteBook::quote(qint64 id) {
    bool empty = false; // no book yet: no such quote
    std::optional<QSqlQuery> q = read(wholeQuote(m_version) + QStringLiteral(" WHERE id = ?"), empty, id);
    // No row gives nothing with no error recorded, for an unknown id as for an empty book.
    if (!q || !q->next())
        return std::nullopt;
    Quote quote = quoteFrom(*q);
    // The first result is released before itemsOf() runs another read on the same connection.
    q.reset();
    const auto items = itemsOf(id);
    if (!items)
        return std::nullopt;
    // value() gives an empty list for a quote with no lines.
    quote.items = items->value(id);
    return quote;
}

std::optional<QList<Quote>> SqlQuoteBook::quotes() {
    bool empty = false;
    // Counted first, so that the list is made once at its size: grown as the
    // rows come, it would move every quote read so far at each growth.
    qsizetype count = 0;
    // A failed count leaves 0, so the list simply grows; the next read clears m_error and reports
    // any failure itself.
    if (std::optional<QSqlQuery> c = read(QStringLiteral("SELECT count(*) FROM quotes"), empty); c && c->next())
        count = c->value(0).toLongLong();
    // Oldest first; quotes saved at the same time come by id.
    std::optional<QSqlQuery> q = read(wholeQuote(m_version) + QStringLiteral(" ORDER BY saved_at, id"), empty);
    if (!q)
        return empty ? std::optional(QList<Quote>()) : std::nullopt;
    QList<Quote> all;
    all.reserve(count);
    while (q->next())
        all.append(quoteFrom(*q));
    q.reset();
    // All lines are read at once and matched by id, rather than one read per quote.
    const auto items = itemsOf(0);
    if (!items)
        return std::nullopt;
    for (Quote& quote : all)
        quote.items = items->value(quote.id);
    return all;
}

std::optional<BusinessIdentity> SqlQuoteBook::businessIdentity() {
    // Before step 5 there is no business table, so the default identity is given.
    if (m_version < 5)
        return BusinessIdentity();
    bool empty = false;
    std::optional<QSqlQuery> q = read(QStringLiteral("SELECT name, value FROM business"), empty);
    if (!q)
        return empty ? std::optional(BusinessIdentity()) : std::nullopt;
    QJsonObject object;
    // Each row becomes a JSON string under its name, so identityFrom() reads the numbers through
    // their text.
    while (q->next())
        object.insert(q->value(0).toString(), q->value(1).toString());
    return identityFrom(object);
}

bool SqlQuoteBook::setBusinessIdentity(const BusinessIdentity& identity) {
    QSqlQuery q(connection());
    if (!beginChange(q))
        return false;
    const QJsonObject object = identityObject(identity);
    // Keyed on name: each name's row is made or its value replaced.
    const QString statement = m_dialect.upsert(QStringLiteral("business"), {QStringLiteral("name")},
                                               {QStringLiteral("name"), QStringLiteral("value")});
    // Every value is written as its text, all in one change; the first failure rolls the whole
    // identity back.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!exec(q, statement, {it.key(), it.value().toVariant().toString()}))
            return false;
    return commit(q);
}

bool SqlQuoteBook::storeTotals(QSqlQuery& q, qint64 id) {
    // Read inside the change, on its connection: the quote as it now stands.
    std::optional<Quote> stored = quote(id);
    // quote() recorded its own problem, which abandon() keeps.
    if (!stored)
        return abandon(q);
    const QuoteTotals totals = quoteTotals(*stored);
    // The totals come from the quote as it stands after the change's writes.
    return exec(q, QStringLiteral("UPDATE quotes SET total_ht = ?, total_ttc = ? WHERE id = ?"),
                {totals.totalHT, totals.totalTTC, id});
}

bool SqlQuoteBook::touch(QSqlQuery& q, qint64 id, const QDateTime& now) {
    // Raises the edition whatever it was, unlike touchOver().
    return exec(q, QStringLiteral("UPDATE quotes SET edition = edition + 1, changed_by = ?, changed_at = ? WHERE id = ?"),
                {deskUser(), dateText(now), id});
}

bool SqlQuoteBook::touchOver(QSqlQuery& q, qint64 id, int edition, const QDateTime& now) {
    // The next edition, taken only from the one the caller read: the first
    // write of the change, so that a desk changing the same quote at the same
    // time waits for this change to end, then finds its edition gone.
    if (!exec(q,
              QStringLiteral("UPDATE quotes SET edition = edition + 1, changed_by = ?, changed_at = ?"
                             " WHERE id = ? AND edition = ?"),
              {deskUser(), dateText(now), id, edition}))
        return false;
    // One row changed: the edition the caller read was still current, and is now one higher.
    if (q.numRowsAffected() == 1)
        return true;
    // No row changed: either the quote is gone, NotFound, or its edition moved on; e.g. read at
    // edition 3, another desk saved and made it 4, so "edition = 3" matches nothing and the
    // problem is Conflict with that desk's user as detail.
    if (!exec(q, QStringLiteral("SELECT changed_by FROM quotes WHERE id = ?"), {id}))
        return false;
    if (!q.next())
        return refuse(q, BookProblem::NotFound, id);
    const QString changedBy = q.value(0).toString();
    // The result is released, then the change ended, before the conflict is recorded.
    q.finish();
    q.exec(QStringLiteral("ROLLBACK"));
    return fail(BookProblem::Conflict, changedBy);
}

bool SqlQuoteBook::writeItems(QSqlQuery& q, qint64 id, const QList<QuoteItem>& items) {
    // Every line is deleted and the list written anew, numbered from 0, then the totals are worked
    // out again from the quote as now stored.
    return exec(q, QStringLiteral("DELETE FROM quote_items WHERE quote_id = ?"), {id}) &&
           insertItems(q, id, items) && storeTotals(q, id);
}

bool SqlQuoteBook::writeCustomer(QSqlQuery& q, qint64 id, const QString& customer, const QString& postalAddress,
                                 const QString& siteAddress) {
    // A name customerNameOk() rejects is refused with Other and the id; nothing is written.
    if (!customerNameOk(customer))
        return refuse(q, BookProblem::Other, id);
    // All three are trimmed; the addresses go through text() so an empty one binds as '' rather
    // than NULL.
    return exec(q,
                QStringLiteral("UPDATE quotes SET customer = ?, postal_address = ?, site_address = ? WHERE id = ?"),
                {customer.trimmed(), text(postalAddress.trimmed()), text(siteAddress.trimmed()), id});
}

bool SqlQuoteBook::writeContactAndNote(QSqlQuery& q, qint64 id, const QString& contact, const QString& note) {
    // Both trimmed, and empty ones bound as ''.
    return exec(q, QStringLiteral("UPDATE quotes SET contact = ?, note = ? WHERE id = ?"),
                {text(contact.trimmed()), text(note.trimmed()), id});
}

bool SqlQuoteBook::setItems(qint64 id, const QList<QuoteItem>& items) {
    QSqlQuery q(connection());
    const std::optional<Standing> now = changeOf(q, id);
    if (!now)
        return false;
    // Lines may change only in the statuses linesEditable() admits.
    if (!linesEditable(now->status)) {
        return refuse(q, BookProblem::NotAllowed, id);
    }
    // The lines are written, then the edition raised once for the change, then it commits.
    return writeItems(q, id, items) && touch(q, id, QDateTime::currentDateTimeUtc()) && commit(q);
}

bool SqlQuoteBook::setCustomer(qint64 id, const QString& customer, const QString& postalAddress,
                               const QString& siteAddress) {
    QSqlQuery q(connection());
    const std::optional<Standing> now = changeOf(q, id);
    if (!now)
        return false;
    // Customer and addresses change only where the lines may.
    if (!linesEditable(now->status))
        return refuse(q, BookProblem::NotAllowed, id);
    return writeCustomer(q, id, customer, postalAddress, siteAddress) &&
           touch(q, id, QDateTime::currentDateTimeUtc()) && commit(q);
}

bool SqlQuoteBook::setContactAndNote(qint64 id, const QString& contact, const QString& note) {
    QSqlQuery q(connection());
    // Contact and note may change in any status; the standing is read only to find the quote.
    if (!changeOf(q, id))
        return false;
    return writeContactAndNote(q, id, contact, note) && touch(q, id, QDateTime::currentDateTimeUtc()) && commit(q);
}

bool SqlQuoteBook::storeEdits(const Quote& edited) {
    QSqlQuery q(connection());
    if (!beginChange(q))
        return false;
    const qint64 id = edited.id;
    // The edition check comes first, so a change made from another desk is found before anything
    // is written, and the edition rises once for all of these edits.
    if (!touchOver(q, id, edited.edition, QDateTime::currentDateTimeUtc()))
        return false;
    const std::optional<Standing> now = standing(q, id);
    if (!now)
        return false;
    // In a status whose lines may not change, the customer, addresses and lines of edited are left
    // as stored, while contact and note are still written.
    if (linesEditable(now->status) &&
        (!writeCustomer(q, id, edited.customer, edited.postalAddress, edited.siteAddress) ||
         !writeItems(q, id, edited.items)))
        return false;
    return writeContactAndNote(q, id, edited.contact, edited.note) && commit(q);
}

std::optional<Quote> SqlQuoteBook::issue(qint64 id, const QDateTime& now) {
    QSqlQuery q(connection());
    const std::optional<Standing> was = changeOf(q, id);
    if (!was)
        return std::nullopt;
    // Only a draft can be issued.
    if (was->status != QuoteStatus::Draft) {
        refuse(q, BookProblem::NotAllowed, id);
        return std::nullopt;
    }
    // Read inside the change; read() has recorded any failure, which abandon() keeps.
    const std::optional<BusinessIdentity> identity = businessIdentity();
    if (!identity) {
        abandon(q);
        return std::nullopt;
    }
    // An identity lacking what an issue needs is refused as IdentityIncomplete.
    if (!missingToIssue(*identity).isEmpty()) {
        refuse(q, BookProblem::IdentityIncomplete, id);
        return std::nullopt;
    }
    // The local day of issue, from which both the year of the number and the validity are counted.
    const QDate today = now.toLocalTime().date();
    // A revision keeps the number revise() gave it; only a draft never issued takes its year's
    // next sequence from the counter.
    QString number = was->number;
    if (number.isEmpty()) {
        if (!exec(q, m_dialect.counterNext(QStringLiteral("quote_counters"), QStringLiteral("year"),
                                           QStringLiteral("last_sequence")),
                  {today.year()}))
            return std::nullopt;
        if (!q.next()) {
            rollBack(q);
            return std::nullopt;
        }
        // The number is made from the year and the sequence the counter returned.
        number = quoteNumber(today.year(), q.value(0).toInt());
        q.finish();
    }
    // The identity as issued is kept with the quote, so later changes to the business identity
    // leave this quote's issuer as it was.
    const QString issuer = QString::fromUtf8(QJsonDocument(identityObject(*identity)).toJson(QJsonDocument::Compact));
    // valid_until is validityDays after the local day of issue, e.g. 30 days for a validity of 30.
    if (!exec(q,
              QStringLiteral("UPDATE quotes SET status = ?, quote_number = ?, issued_at = ?, valid_until = ?,"
                             " issuer = ? WHERE id = ?"),
              {statusCode(QuoteStatus::Issued), number, dateText(now),
               dayText(today.addDays(identity->validityDays)), issuer, id}) ||
        !touch(q, id, now))
        return std::nullopt;
    // The earlier revisions that still stand give way to this one.
    if (!exec(q,
              QStringLiteral("UPDATE quotes SET status = ?, edition = edition + 1, changed_by = ?, changed_at = ?"
                             " WHERE quote_number = ? AND revision < ? AND status IN (?, ?)"),
              {statusCode(QuoteStatus::Replaced), deskUser(), dateText(now), number, was->revision,
               statusCode(QuoteStatus::Issued), statusCode(QuoteStatus::Refused)}))
        return std::nullopt;
    // By now any earlier revision of the number that was issued or refused is Replaced, its
    // edition raised; accepted or cancelled ones stay as they were.
    if (!commit(q))
        return std::nullopt;
    // Read again after the commit, as stored; a failed read gives nothing though the issue has
    // committed.
    return quote(id);
}

qint64 SqlQuoteBook::revise(qint64 id, const QDateTime& now) {
    QSqlQuery q(connection());
    const std::optional<Standing> was = changeOf(q, id);
    if (!was)
        return 0;
    // Refuses as NotAllowed, rolling back, and gives 0.
    const auto refused = [this, &q, id] {
        refuse(q, BookProblem::NotAllowed, id);
        return qint64(0);
    };
    // A quote never issued has no number to revise.
    if (was->number.isEmpty())
        return refused();
    // The latest revision of the number, whichever quote it is.
    if (!exec(q,
              QStringLiteral("SELECT id, status FROM quotes WHERE quote_number = ? ORDER BY revision DESC LIMIT 1"),
              {was->number}) ||
        !q.next()) {
        rollBack(q);
        return 0;
    }
    const qint64 latest = q.value(0).toLongLong();
    const QuoteStatus latestStatus = statusFromCode(q.value(1).toString());
    q.finish();
    // A draft revision already open is returned as it is, and no other is made.
    if (latestStatus == QuoteStatus::Draft) {
        q.exec(QStringLiteral("ROLLBACK"));
        return latest;
    }
    // Only the latest revision may be revised, and only when revisionAllowed() admits the status
    // statusAt() derives from the stored status, valid_until and the time given.
    if (latest != id || !revisionAllowed(statusAt(was->status, was->validUntil, now)))
        return refused();
    // The copy is read inside the change, lines included.
    std::optional<Quote> draft = quote(id);
    if (!draft) {
        abandon(q);
        return 0;
    }
    // The copy takes the given time as its save time; its priced_at and lines stay those of the
    // revised quote.
    draft->savedAt = now;
    // insert() makes the copy a draft at revision 0 without a number; the update then gives it the
    // number and the next revision, e.g. revising revision 1 makes revision 2, and the unique
    // index on the pair rejects a second row with both the same.
    const qint64 revision = insert(q, *draft);
    if (!revision ||
        !exec(q, QStringLiteral("UPDATE quotes SET quote_number = ?, revision = ? WHERE id = ?"),
              {was->number, was->revision + 1, revision}) ||
        !commit(q))
        return 0;
    return revision;
}

bool SqlQuoteBook::setStatus(qint64 id, const StatusChange& change, const QDateTime& now) {
    QSqlQuery q(connection());
    const std::optional<Standing> was = changeOf(q, id);
    if (!was)
        return false;
    // Over the edition the caller read, when it names one: first, so that
    // another desk's change since is told as such.
    if (change.edition && !touchOver(q, id, *change.edition, now))
        return false;
    // Only acceptance, refusal and cancellation are set here; issuing and replacing go through
    // issue().
    const bool dealers = change.to == QuoteStatus::Accepted || change.to == QuoteStatus::Refused ||
                         change.to == QuoteStatus::Cancelled;
    // Checked against the status statusAt() derives for the time given; an acceptance needs a
    // valid day, and a refusal here rolls back the edition raised above.
    if (!dealers || !statusChangeAllowed(statusAt(was->status, was->validUntil, now), change.to) ||
        (change.to == QuoteStatus::Accepted && !change.acceptedOn.isValid())) {
        return refuse(q, BookProblem::NotAllowed, id);
    }
    // accepted_on and the deposit are kept only for an acceptance, the reason only for a refusal,
    // so a new status clears the fields of another.
    const bool accepted = change.to == QuoteStatus::Accepted;
    // The edition is raised here only when no edition was named, since touchOver() has raised it
    // already: once per change.
    return exec(q,
                QStringLiteral("UPDATE quotes SET status = ?, accepted_on = ?, deposit_received = ?,"
                               " refusal_reason = ? WHERE id = ?"),
                {statusCode(change.to), accepted ? dayText(change.acceptedOn) : QVariant(),
                 accepted && change.depositReceived ? QVariant(*change.depositReceived) : QVariant(),
                 change.to == QuoteStatus::Refused ? text(change.refusalReason.trimmed()) : QString(QLatin1String("")), id}) &&
           (change.edition || touch(q, id, now)) && commit(q);
}

bool SqlQuoteBook::setFollowUp(qint64 id, const QDate& date) {
    QSqlQuery q(connection());
    const std::optional<Standing> was = changeOf(q, id);
    if (!was)
        return false;
    // A draft has no follow-up.
    if (was->status == QuoteStatus::Draft) {
        return refuse(q, BookProblem::NotAllowed, id);
    }
    // An invalid date binds NULL, clearing the follow-up.
    return exec(q, QStringLiteral("UPDATE quotes SET follow_up = ? WHERE id = ?"), {dayText(date), id}) &&
           touch(q, id, QDateTime::currentDateTimeUtc()) && commit(q);
}

std::optional<Quote> SqlQuoteBook::devis(const QString& number) {
    const std::optional<ParsedNumber> parsed = parseQuoteNumber(number);
    bool empty = false;
    std::optional<QSqlQuery> q;
    // Only a number that parses, on a book that has the quote_number column, is looked up;
    // otherwise no row is read.
    if (parsed && m_version >= 5)
        q = read(QStringLiteral("SELECT id, revision, status FROM quotes WHERE quote_number = ?"
                                " ORDER BY revision DESC"),
                 empty, parsed->number);
    else
        m_error = {};
    // A read that failed with a problem gives nothing; a book with m_missing set reads no rows and
    // ends as NotFound.
    if (!q && (m_error.problem != BookProblem::None))
        return std::nullopt;
    // The revision named, or the latest one issued.
    while (q && q->next()) {
        const bool found = parsed->revision ? q->value(1).toInt() == *parsed->revision
                                            : statusFromCode(q->value(2).toString()) != QuoteStatus::Draft;
        if (found)
            return quote(q->value(0).toLongLong());
    }
    // The detail is the number as given.
    fail(BookProblem::NotFound, number);
    return std::nullopt;
}

std::optional<QList<LineTemplate>> SqlQuoteBook::templates() {
    // Before step 5 there is no template table, so there are no templates.
    if (m_version < 5)
        return QList<LineTemplate>();
    bool empty = false;
    std::optional<QSqlQuery> q =
        read(QStringLiteral("SELECT id, ") + ItemColumns + QStringLiteral(" FROM item_templates ORDER BY id"), empty);
    if (!q)
        return empty ? std::optional(QList<LineTemplate>()) : std::nullopt;
    QList<LineTemplate> all;
    // Each template's id, then its line read from column 1.
    while (q->next())
        all.append({q->value(0).toLongLong(), itemFrom(*q, 1)});
    return all;
}

qint64 SqlQuoteBook::saveTemplate(const LineTemplate& lineTemplate) {
    QSqlQuery q(connection());
    if (!beginChange(q))
        return 0;
    const QVariantList values = itemValues(lineTemplate.item);
    // A template with an id replaces the stored one's line under that id.
    if (lineTemplate.id) {
        if (!exec(q,
                  QStringLiteral("UPDATE item_templates SET kind = ?, description = ?, quantity = ?, unit = ?,"
                                 " unit_price = ?, vat_rate = ? WHERE id = ?"),
                  values + QVariantList{lineTemplate.id}))
            return 0;
        // No row changed: no template has that id; the change is rolled back and NotFound
        // recorded.
        if (q.numRowsAffected() != 1) {
            q.exec(QStringLiteral("ROLLBACK"));
            fail(BookProblem::NotFound, QString::number(lineTemplate.id));
            return 0;
        }
        return commit(q) ? lineTemplate.id : 0;
    }
    // A template without an id is added, and the id the database gives is returned.
    if (!exec(q,
              QStringLiteral("INSERT INTO item_templates (") + ItemColumns +
                  QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?) RETURNING id"),
              values) ||
        !q.next()) {
        rollBack(q);
        return 0;
    }
    const qint64 id = q.value(0).toLongLong();
    return commit(q) ? id : 0;
}

bool SqlQuoteBook::removeTemplate(qint64 id) {
    QSqlQuery q(connection());
    // An unknown id deletes nothing and still commits, giving true.
    return beginChange(q) && exec(q, QStringLiteral("DELETE FROM item_templates WHERE id = ?"), {id}) && commit(q);
}

} // namespace Kaminor
