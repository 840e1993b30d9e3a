// Saves quotes into the book given, one after the other, until it is killed:
// quote n of BookFiles::sample(), n counting on from the quotes already there,
// with notes long enough that a save spans several pages of the file. Prints
// one line once the book is open and the saves start.
#include "BookFiles.h"
#include "quotes/SqliteQuoteBook.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quote_saver BOOK\n");
        return 1;
    }
    Kaminor::SqliteQuoteBook book(QString::fromLocal8Bit(argv[1]));
    if (!book.open(Kaminor::QuoteBook::Mode::Desk).ok) {
        std::fprintf(stderr, "quote_saver: %s\n", qPrintable(book.lastError().detail));
        return 2;
    }
    const std::optional<QList<Kaminor::QuoteSummary>> there = book.summaries();
    if (!there)
        return 2;
    std::printf("saving\n");
    std::fflush(stdout);
    for (int n = int(there->size());; ++n) {
        if (book.save(BookFiles::sample(n, 3000 + n % 5 * 2000)) == 0) {
            std::fprintf(stderr, "quote_saver: %s\n", qPrintable(book.lastError().detail));
            return 3;
        }
    }
}
