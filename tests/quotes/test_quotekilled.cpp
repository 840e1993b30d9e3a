// A save killed at any moment leaves the book as it was before it or as it is
// after it: every quote in it whole, none of those saved before lost, and the
// book opens as it is, without being set aside.
#include "BookFiles.h"
#include "KilledProcess.h"
#include "quotes/SqliteQuoteBook.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Kaminor;

class TestQuoteKilled : public QObject {
    Q_OBJECT

private slots:
    void killedAtRandomMoments();
};

void TestQuoteKilled::killedAtRandomMoments()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Devis.sqlite"));
    QSet<qint64> before;
    int grew = 0;
    int stayed = 0;
    QElapsedTimer clock;
    clock.start();
    const bool ran = KilledProcess::killAtRandomMoments(
        QStringLiteral(KAMINOR_QUOTE_SAVER), {path}, {200, 20000, 2112}, [&](const QString& where) {
            SqliteQuoteBook book(path);
            const QuoteBook::Opening opening = book.open(QuoteBook::Mode::Desk);
            QVERIFY2(opening.ok, qPrintable(where + QStringLiteral(": ") + opening.error.detail));
            QVERIFY2(opening.setAside.isEmpty(), qPrintable(where + QStringLiteral(": the book was set aside")));
            const std::optional<QList<Quote>> quotes = book.quotes();
            QVERIFY2(quotes, qPrintable(where));
            QSet<qint64> now;
            for (const Quote& q : *quotes) {
                // Quote n is sample n, whole.
                const int n = q.version.section(QLatin1Char('.'), 2).toInt();
                Quote expected = BookFiles::sample(n, 3000 + n % 5 * 2000);
                expected.id = q.id;
                QVERIFY2(q == expected, qPrintable(where + QStringLiteral(": quote %1 is not whole").arg(n)));
                now.insert(q.id);
            }
            QVERIFY2(now.contains(before), qPrintable(where + QStringLiteral(": a quote saved before is lost")));
            ++(now.size() > before.size() ? grew : stayed);
            before = now;
        });
    if (!ran)
        return;
    qInfo("200 kills in %lld ms; %d left more quotes than before, %d as many; the book holds %lld quotes",
          clock.elapsed(), grew, stayed, qlonglong(before.size()));
    // Otherwise the kills all fell before or after the saves, and tested little.
    QVERIFY(grew > 0 && stayed > 0);
}

QTEST_GUILESS_MAIN(TestQuoteKilled)
#include "test_quotekilled.moc"
