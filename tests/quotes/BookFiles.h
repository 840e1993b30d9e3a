// What the quote book's tests share: quotes that differ in every field, the
// bytes of a file, and SQL run on a book behind its back.
#pragma once

#include "core/Quote.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace BookFiles {

// Quote n: a dealer's for even n, a customer's for odd n, with characters
// that a file, SQL or a CSV could trip on. Saved on day n of December 2026.
inline Kaminor::Quote sample(int n, int noteLength = 40)
{
    Kaminor::Quote q;
    q.savedAt = QDateTime(QDate(2026, 12, 1 + n % 28), QTime(9, n % 60, n % 60, n % 1000));
    q.pricedAt = q.savedAt;
    q.customer = QStringLiteral("Client %1 — Lefèvre \"L'Âtre\"; 🔥").arg(n);
    q.contact = n % 3 ? QStringLiteral("+33 6 12 34 56 %1").arg(n % 100, 2, 10, QLatin1Char('0')) : QString();
    q.note = QString(noteLength, QChar(u'é')) + QStringLiteral("\n'); DROP TABLE quotes; --");
    q.selection = {.body = 1, .color = 1, .side = qint16(3 + n % 3), .plate = qint16(1 + n % 3),
                   .tablet = qint16(1 + n % 3), .doorLogs = 1, .tva = qint16(n % 3), .credImp = qint16(n % 2)};
    q.reference = QStringLiteral("TS-PV-N-%1").arg(n);
    q.description = QStringLiteral(" - Tessa Noir\r\n   - Cotés : Granit noir\r\n");
    if (n % 2 == 0) {
        q.priceText = QStringLiteral("Prix HT : 2349,77 €\r\n");
        q.prices = Kaminor::QuotePrices{.priHT = 234977 + n, .priTTC = 281972, .credImp = 84592, .coutFin = 197380 + n,
                                        .tvaRate = 0.2, .credImpRate = 0.3, .coefficient = 1.0 + n / 1000.0};
    }
    q.version = QStringLiteral("1.0.%1").arg(n);
    q.priceFingerprint = QStringLiteral("fingerprint%1").arg(n);
    return q;
}

inline QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Runs the statements on the file through a connection of the test's own;
// the first value of the last one, or an invalid value after an error.
inline QVariant sql(const QString& path, const QStringList& statements)
{
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-sql"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            for (const QString& statement : statements) {
                if (!q.exec(statement)) {
                    qWarning("%s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
                    result = QVariant();
                    break;
                }
                result = q.next() ? q.value(0) : QVariant(QStringLiteral("done"));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-sql"));
    return result;
}

} // namespace BookFiles
