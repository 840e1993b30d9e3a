#include "ui/QuoteCommands.h"

#include "app/App.h"
#include "app/Fncts.h"
#include "app/QuoteExport.h"
#include "core/FnctsState.h"
#include "text/FracTexte.h"
#include "text/Localisation.h"
#include "ui/SheetCommands.h"
#include "ui/WinDevis.h"
#include "ui/WinEnregDevis.h"
#include "ui/WinMain.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>

namespace Kaminor {

namespace {

QString shortDate(const QDateTime& moment)
{
    return QLocale().toString(moment.toLocalTime().date(), QLocale::ShortFormat);
}

QString amount(qint64 cents)
{
    return formatCents(cents) + QLatin1Char(' ') + Localisation::LbCurrency();
}

QuoteSummary summaryOf(const Quote& quote)
{
    return {quote.id,        quote.savedAt,           quote.customer,
            quote.contact,   quote.note,              quote.reference,
            quote.selection.body, quote.prices ? std::optional(quote.prices->coutFin) : std::nullopt};
}

} // namespace

QuoteCommands::QuoteCommands(WinMain& window)
    : QObject(&window)
    , m_window(window)
{
}

QuoteCommands::~QuoteCommands() = default;

void QuoteCommands::setBookPath(const QString& path)
{
    m_book.reset();
    m_path = path;
}

void QuoteCommands::tell(const BookMessage& message, qint16 icon)
{
    Fncts::MyDialogBox(message.message, message.explanation, Localisation::Btn_Ok(), QString(), QString(), icon);
}

QuoteBook* QuoteCommands::book(const QString& failure)
{
    if (m_book && m_book->isOpen())
        return m_book.get();
    if (m_path.isNull())
        m_path = defaultQuoteBookPath();
    BookError error;
    if (!m_book)
        m_book = loadQuoteBook(m_path, error);
    if (!m_book) {
        tell(bookMessage(failure, error, m_path));
        return nullptr;
    }
    const QuoteBook::Opening opening = m_book->open(QuoteBook::Mode::Desk);
    if (!opening.setAside.isEmpty())
        tell(setAsideMessage(opening.setAside), 0);
    if (!opening.ok) {
        tell(bookMessage(failure, opening.error, m_path));
        return nullptr;
    }
    return m_book.get();
}

std::optional<Quote> QuoteCommands::load(qint64 id, const QString& failure)
{
    QuoteBook* b = book(failure);
    if (!b)
        return std::nullopt;
    std::optional<Quote> quote = b->quote(id);
    if (!quote && b->lastError().problem != BookProblem::None)
        tell(bookMessage(failure, b->lastError(), b->path()));
    return quote;
}

void QuoteCommands::FichierEnregDevis()
{
    if (!Fncts::DrapMenu)
        return;
    namespace T = Localisation;
    QuoteBook* b = book(T::Txt_DevisEchecEnreg());
    if (!b)
        return;
    QuoteInputs in;
    in.selection = m_window.configurator().remembered();
    in.dealer = m_window.pricesShown();
    in.coefficient = m_window.priceCoefficient();
    in.description = m_window.configurator().RetDescripPoele();
    in.priceText = m_window.configurator().RetPrixPoele();
    const auto save = [this, b, &in](const QString& customer, const QString& contact, const QString& note) {
        in.customer = customer;
        in.contact = contact;
        in.note = note;
        const std::optional<Quote> quote = makeQuote(in, QDateTime::currentDateTime());
        if (quote && b->save(*quote) != 0)
            return true;
        tell(bookMessage(T::Txt_DevisEchecEnreg(), b->lastError(), b->path()));
        return false;
    };
    WinEnregDevis dialog(T::Menu_DevisEnreg(), m_window.TextFieldRef->text(), save, &m_window);
    dialog.ask();
}

void QuoteCommands::FichierDevisListe()
{
    if (!Fncts::DrapMenu)
        return;
    namespace T = Localisation;
    QuoteBook* b = book(T::Txt_DevisEchecLecture());
    if (!b)
        return;
    std::optional<QList<QuoteSummary>> lines = b->summaries();
    if (!lines) {
        tell(bookMessage(T::Txt_DevisEchecLecture(), b->lastError(), b->path()));
        return;
    }
    WinDevis window(*this, std::move(*lines), m_window.pricesShown(), &m_window);
    const std::optional<qint64> chosen = window.ask();
    if (!chosen)
        return;
    if (const std::optional<Quote> quote = load(*chosen, T::Txt_DevisEchecLecture()))
        reopen(*quote);
}

void QuoteCommands::FichierExportDevis()
{
    if (!Fncts::DrapMenu)
        return;
    namespace T = Localisation;
    QuoteBook* b = book(T::Txt_DevisEchecExport());
    if (!b)
        return;
    const QString name = T::Txt_DevisNomFichier() + QLatin1Char(' ')
                         + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv");
    const QString path = AskSavePath(&m_window, T::Menu_DevisExport(), QStringLiteral("CSV (*.csv)"),
                                     QStringLiteral("csv"), ProposedPath(name));
    if (path.isEmpty())
        return;
    if (const std::optional<BookMessage> failed = ExportQuotes(*b, path))
        tell(*failed);
}

void QuoteCommands::reopen(const Quote& quote)
{
    namespace T = Localisation;
    Configurator& config = m_window.configurator();
    config.GenerateStored(quote.selection);
    if (config.state() != Configurator::State::Ready || m_window.TextFieldRef->text() != quote.reference) {
        tell({Fncts::FillTexte(T::Txt_DevisPlusPropose(), {quote.reference}), QString()});
        return;
    }
    if (!quote.prices || !m_window.pricesShown())
        return;
    const std::optional<QuotePrices> today = quotePrices(config.remembered(), m_window.priceCoefficient());
    if (!today || today->coutFin == quote.prices->coutFin)
        return;
    const QDateTime pricedAt = quote.pricedAt.isValid() ? quote.pricedAt : quote.savedAt;
    tell({T::Txt_DevisPrixChange(),
          Fncts::FillTexte(T::Txt_DevisPrixChange_Expl(),
                           {shortDate(pricedAt), amount(quote.prices->coutFin),
                            shortDate(QDateTime::currentDateTime()), amount(today->coutFin)})},
         0);
}

std::optional<QuoteSummary> QuoteCommands::duplicate(qint64 id, QWidget* parent)
{
    namespace T = Localisation;
    std::optional<Quote> original = load(id, T::Txt_DevisEchecEnreg());
    if (!original)
        return std::nullopt;
    QuoteBook* b = book(T::Txt_DevisEchecEnreg());
    if (!b)
        return std::nullopt;
    Quote copy = *original;
    // The amounts stay those of the original, and so does their date.
    if (!copy.pricedAt.isValid())
        copy.pricedAt = copy.savedAt;
    const auto save = [this, b, &copy](const QString& customer, const QString& contact, const QString& note) {
        copy.customer = customer.trimmed();
        copy.contact = contact.trimmed();
        copy.note = note.trimmed();
        copy.savedAt = QDateTime::currentDateTime();
        copy.id = b->save(copy);
        if (copy.id != 0)
            return true;
        tell(bookMessage(Localisation::Txt_DevisEchecEnreg(), b->lastError(), b->path()));
        return false;
    };
    WinEnregDevis dialog(T::Btn_Dupliquer(), original->reference, save, parent);
    dialog.setDetails(original->customer, original->contact, original->note);
    if (!dialog.ask())
        return std::nullopt;
    return summaryOf(copy);
}

bool QuoteCommands::remove(qint64 id)
{
    namespace T = Localisation;
    const std::optional<Quote> quote = load(id, T::Txt_DevisEchecSuppr());
    if (!quote)
        return false;
    if (Fncts::MyDialogBox(Fncts::FillTexte(T::Txt_DevisSupprimer(), {quote->customer}),
                           Fncts::FillTexte(T::Txt_DevisSupprimer_Expl(), {shortDate(quote->savedAt)}),
                           T::Btn_Supprimer(), T::Btn_Annuler(), QString(), 1)
        != Fncts::DialogAction)
        return false;
    QuoteBook* b = book(T::Txt_DevisEchecSuppr());
    if (!b)
        return false;
    if (b->remove(id))
        return true;
    tell(bookMessage(T::Txt_DevisEchecSuppr(), b->lastError(), b->path()));
    return false;
}

namespace {

// The sheet of a saved quote: its stove, its date and its customer; the
// prices only when the quote has them and the window shows prices.
QuoteSheet sheetOf(const Quote& quote, WinMain& window)
{
    SheetInputs in = SheetOfMaker();
    in.dealer = quote.prices && window.pricesShown();
    in.date = QLocale().toString(quote.savedAt.toLocalTime().date(), QLocale::LongFormat);
    in.customer = quote.customer;
    in.reference = quote.reference;
    in.description = quote.description;
    in.prices = quote.priceText;
    in.details = App::instance()->prefs.MyDetails;
    return SheetWithPhoto(in, window.DossStoves);
}

} // namespace

void QuoteCommands::printSheet(qint64 id, QWidget* parent)
{
    if (const std::optional<Quote> quote = load(id, Localisation::Txt_DevisEchecLecture()))
        PrintSheet(parent, sheetOf(*quote, m_window), quote->reference);
}

void QuoteCommands::saveSheet(qint64 id, QWidget* parent)
{
    if (const std::optional<Quote> quote = load(id, Localisation::Txt_DevisEchecLecture()))
        SaveSheetPdf(parent, sheetOf(*quote, m_window), quote->reference);
}

} // namespace Kaminor
