#include "app/QuoteExport.h"

#include "core/QuoteCsv.h"
#include "prefs/WholeFile.h"
#include "text/FracTexte.h"
#include "text/Localisation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace Kaminor {

namespace {

const char ExportOption[] = "--export-quotes";

void printError(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fprintf(stderr, "kaminor: %s\n", bytes.constData());
}

bool writeStandardOutput(const QByteArray& bytes)
{
    QFile out;
    return out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}

} // namespace

std::optional<BookMessage> ExportQuotes(QuoteBook& book, const QString& path)
{
    namespace T = Localisation;
    const std::optional<QList<Quote>> quotes = book.quotes();
    if (!quotes)
        return bookMessage(T::Txt_DevisEchecExport(), book.lastError(), book.path());
    const QByteArray csv = quotesCsv(*quotes);
    const bool written = path == QLatin1String("-") ? writeStandardOutput(csv) : WriteWholeFile(path, csv);
    if (written)
        return std::nullopt;
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    return BookMessage{T::Txt_DevisEchecExport(), Fncts::FillTexte(T::Txt_FicheEchecEnreg_Expl(), {folder})};
}

std::optional<int> ExportQuotesCommand(int argc, char* argv[])
{
    bool asked = false;
    for (int i = 1; i < argc && !asked; ++i)
        asked = std::strcmp(argv[i], ExportOption) == 0;
    if (!asked)
        return std::nullopt;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kaminor"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || args.at(1) != QLatin1String(ExportOption) || args.at(2).isEmpty()) {
        printError(Localisation::Txt_DevisUsage());
        return 2;
    }

    const auto report = [](const BookMessage& m) {
        printError(m.message + QLatin1Char(' ') + QString(m.explanation).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        return 1;
    };
    const QString bookPath = defaultQuoteBookPath();
    BookError error;
    std::unique_ptr<QuoteBook> book = loadQuoteBook(bookPath, error);
    if (!book)
        return report(bookMessage(Localisation::Txt_DevisEchecExport(), error, bookPath));
    const QuoteBook::Opening opening = book->open(QuoteBook::Mode::Reading);
    if (!opening.ok)
        return report(bookMessage(Localisation::Txt_DevisEchecExport(), opening.error, bookPath));
    if (const std::optional<BookMessage> failed = ExportQuotes(*book, args.at(2)))
        return report(*failed);
    return 0;
}

} // namespace Kaminor
