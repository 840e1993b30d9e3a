#include "ui/quotes/QuoteCommands.h"

#include "app/Desk.h"
#include "app/Fncts.h"
#include "app/MenuBar1.h"
#include "app/QuoteBookSession.h"
#include "app/QuoteExport.h"
#include "core/FnctsState.h"
#include "text/FracTexte.h"
#include "text/Localisation.h"
#include "ui/quotes/BookBackups.h"
#include "ui/quotes/BookChoice.h"
#include "ui/sheet/SheetCommands.h"
#include "ui/quotes/QuoteBookWindow.h"
#include "ui/quotes/QuoteEditorCommands.h"
#include "ui/quotes/SaveQuoteDialog.h"

#include <QPointer>

#include <QDate>
#include <QFileInfo>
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

} // namespace

QuoteCommands::QuoteCommands(Desk& desk, QWidget& parent)
    : QObject(&parent)
    , m_desk(desk)
    , m_parent(parent)
    , m_devis(new QuoteEditorCommands(desk, parent))
{
}

void QuoteCommands::connectMenus(const MenuBar1& menus)
{
    onMenuCommand(menus, "FichierEnregDevis", this, [this] { FichierEnregDevis(); });
    onMenuCommand(menus, "FichierDevisListe", this, [this] { OpenQuoteBook(); });
    onMenuCommand(menus, "FichierExportDevis", this, [this] { FichierExportDevis(); });
    m_devis->connectMenus(menus);
    onMenuCommand(menus, "EditCarnetDevis", this, [this] { ChooseQuoteBook(m_desk, &m_parent); });
}

QuoteCommands::~QuoteCommands() = default;

QuoteBookSession& QuoteCommands::session() const
{
    return m_desk.quoteBook();
}

void QuoteCommands::FichierEnregDevis()
{
    if (!Fncts::DrapMenu)
        return;
    namespace T = Localisation;
    // A book that is there is opened first, so that one that cannot take the
    // quote says so before anything is typed; a missing one is made by the
    // save, and not at all when the dialog is cancelled.
    if (!session().bookMissing() && !session().book(T::Txt_DevisEchecEnreg()))
        return;
    const ShownStove stove = m_desk.shownStove();
    QuoteInputs in;
    in.selection = stove.selection;
    in.dealer = stove.dealer;
    in.coefficient = stove.coefficient;
    in.description = stove.description;
    in.priceText = stove.prices;
    in.sizing = stove.sizingLine;
    qint64 saved = 0;
    const auto save = [this, &in, &saved](const QuoteDetails& details) {
        QuoteBook* b = session().book(T::Txt_DevisEchecEnreg());
        if (!b)
            return false;
        in.customer = details.customer;
        in.contact = details.contact;
        in.note = details.note;
        in.postalAddress = details.postalAddress;
        in.siteAddress = details.siteAddress;
        std::optional<Quote> quote = makeQuote(in, QDateTime::currentDateTime());
        // A server that cannot be reached: "Réessayer" saves again (the book
        // connects anew), "Annuler" goes back to the dialog, all it holds kept.
        while (quote && (quote->id = b->save(*quote)) == 0 && b->lastError().problem == BookProblem::Unreachable) {
            const BookMessage message = bookMessage(T::Txt_DevisEchecEnreg(), b->lastError(), b->path());
            if (Fncts::MyDialogBox(message.message, message.explanation, T::Btn_Reessayer(), T::Btn_Annuler(),
                    QString(), 1, Fncts::DialogAction)
                != Fncts::DialogAction)
                return false;
        }
        if (quote && quote->id != 0) {
            saved = quote->id;
            session().changed([&quote](QList<QuoteLine>& lines) { lines.prepend(quoteLine(quoteSummary(*quote))); });
            return true;
        }
        QuoteBookSession::tell(bookMessage(T::Txt_DevisEchecEnreg(), b->lastError(), b->path()));
        return false;
    };
    SaveQuoteDialog dialog(T::Menu_DevisEnreg(), stove.reference, save, &m_parent);
    // The devis's further lines are added in its window, right after the save.
    dialog.offerEditor();
    if (dialog.ask() && dialog.editorChosen())
        m_devis->openEditor(saved, &m_parent);
}

void QuoteCommands::connectWindow(QuoteBookWindow& window)
{
    connect(&window, &QuoteBookWindow::printRequested, this, [this, &window](qint64 id) { printSheet(id, &window); });
    connect(&window, &QuoteBookWindow::saveSheetRequested, this,
            [this, &window](qint64 id) { saveSheet(id, &window); });
    connect(&window, &QuoteBookWindow::duplicateRequested, this, [this, &window](qint64 id) {
        if (const std::optional<QuoteSummary> copy = duplicate(id, &window))
            window.showCopy(*copy);
    });
    connect(&window, &QuoteBookWindow::removeRequested, this, [this, &window](qint64 id) {
        if (remove(id))
            window.showRemoved(id);
    });
    connect(&window, &QuoteBookWindow::backUpRequested, this, [this, &window] { BackUpBook(session(), &window); });
    // The whole book, read in the background, takes the place of its newest lines.
    connect(&session(), &QuoteBookSession::linesRead, &window, [this, &window] {
        if (const std::optional<QList<QuoteLine>>& lines = session().keptLines()) {
            window.showReread(*lines);
            window.setIncomplete(QString());
        }
    });
    connect(&session(), &QuoteBookSession::readingFailed, &window, [&window] {
        if (!window.showsWholeBook())
            window.setIncomplete(Localisation::Txt_CarnetLectureEchec());
    });
    // Another desk's change shows within two seconds while the window is open;
    // the book is read again in the background, the window kept as it is meanwhile.
    session().followChanges(true);
    connect(&window, &QObject::destroyed, this, [this] { session().followChanges(false); });
    connect(&session(), &QuoteBookSession::changedElsewhere, &window, [this] { session().readInBackground(); });
    // The book chosen may be another: its lines, when it can be read.
    connect(&window, &QuoteBookWindow::bookChoiceRequested, this, [this, &window] {
        ChooseQuoteBook(m_desk, &window);
        if (QuoteBook* b = session().book(Localisation::Txt_DevisEchecLecture())) {
            bool whole = true;
            if (std::optional<QList<QuoteLine>> lines = session().windowLines(*b, whole)) {
                window.showQuotes(std::move(*lines));
                window.setIncomplete(whole ? QString() : Localisation::Txt_CarnetLecture());
            }
        }
    });
    connect(&window, &QuoteBookWindow::restoreRequested, this, [this, &window] {
        if (std::optional<QList<QuoteLine>> lines = RestoreBook(session(), &window)) {
            window.showQuotes(std::move(*lines));
            window.setIncomplete(QString());
        }
    });
    // The devis: what its commands change shows in the window while it is open.
    m_devis->onChanged = [shown = QPointer<QuoteBookWindow>(&window)](const QuoteSummary& quote) {
        if (shown)
            shown->showChanged(quote);
    };
    connect(&window, &QuoteBookWindow::businessRequested, this,
            [this, &window] { m_devis->editBusinessIdentity(&window); });
    connect(&window, &QuoteBookWindow::openDevisRequested, this,
            [this, &window](qint64 id) { m_devis->openEditor(id, &window); });
    connect(&window, &QuoteBookWindow::issueRequested, this, [this, &window](qint64 id) { m_devis->issue(id, &window); });
    connect(&window, &QuoteBookWindow::printDevisRequested, this,
            [this, &window](qint64 id) { m_devis->print(id, &window); });
    connect(&window, &QuoteBookWindow::devisPdfRequested, this,
            [this, &window](qint64 id) { m_devis->savePdf(id, &window); });
}

void QuoteCommands::OpenQuoteBook()
{
    if (!Fncts::DrapMenu)
        return;
    namespace T = Localisation;
    std::optional<QList<QuoteLine>> lines;
    bool whole = true;
    if (session().bookMissing()) {
        lines.emplace(); // nothing saved yet, and nothing to make for it
    } else {
        QuoteBook* b = session().book(T::Txt_DevisEchecLecture());
        if (!b)
            return;
        lines = session().windowLines(*b, whole);
        if (!lines) {
            QuoteBookSession::tell(bookMessage(T::Txt_DevisEchecLecture(), b->lastError(), b->path()));
            return;
        }
    }
    QuoteBookWindow window(std::move(*lines), m_desk.shownStove().dealer, &m_parent);
    if (!whole)
        window.setIncomplete(T::Txt_CarnetLecture());
    connectWindow(window);
    const std::optional<qint64> chosen = window.ask();
    if (!chosen)
        return;
    if (const std::optional<Quote> quote = session().load(*chosen, T::Txt_DevisEchecLecture()))
        reopen(*quote);
}

void QuoteCommands::FichierExportDevis()
{
    if (!Fncts::DrapMenu)
        return;
    namespace T = Localisation;
    // A missing book is read as an empty one, and not made.
    std::unique_ptr<QuoteBook> missing;
    QuoteBook* b = nullptr;
    if (session().bookMissing()) {
        BookError error;
        missing = loadQuoteBook(session().bookPath(), error);
        const QuoteBook::Opening opening = missing ? missing->open(QuoteBook::Mode::Reading) : QuoteBook::Opening{};
        if (!opening.ok) {
            QuoteBookSession::tell(bookMessage(T::Txt_DevisEchecExport(), missing ? opening.error : error, session().bookPath()));
            return;
        }
        b = missing.get();
    } else if (!(b = session().book(T::Txt_DevisEchecExport()))) {
        return;
    }
    const QString name = T::Txt_DevisNomFichier() + QLatin1Char(' ')
                         + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv");
    const QString path = AskSavePath(&m_parent, T::Menu_DevisExport(), QStringLiteral("CSV (*.csv)"),
                                     QStringLiteral("csv"), ProposedPath(name));
    if (path.isEmpty())
        return;
    if (const std::optional<BookMessage> failed = ExportQuotes(*b, path))
        QuoteBookSession::tell(*failed);
}

void QuoteCommands::reopen(const Quote& quote)
{
    namespace T = Localisation;
    Configurator& config = m_desk.configurator();
    const std::optional<Selection> stove = quoteStove(quote);
    if (stove)
        config.GenerateStored(*stove);
    const ShownStove shown = m_desk.shownStove();
    if (!stove || config.state() != Configurator::State::Ready || shown.reference != quote.reference) {
        QuoteBookSession::tell({Fncts::FillTexte(T::Txt_DevisPlusPropose(), {quote.reference}), QString()});
        return;
    }
    if (!quote.prices || !shown.dealer)
        return;
    const double coefficient = shown.coefficient;
    const std::optional<QuotePrices> today = quotePrices(shown.selection, coefficient);
    if (!today || today->coutFin == quote.prices->coutFin)
        return;
    // What changed: the maker's price tables, which the quote keeps the
    // fingerprint of, the dealer's coefficient, or both.
    const bool tables = !quote.priceFingerprint.isEmpty() && quote.priceFingerprint != priceTableFingerprint();
    const bool dealers = qAbs(quote.prices->coefficient - coefficient) > 1e-9;
    const QString changed = tables && dealers ? T::Txt_DevisPrixLesDeux()
                            : tables          ? T::Txt_DevisPrixFabricant()
                            : dealers         ? T::Txt_DevisPrixCoefficient()
                                              : T::Txt_DevisPrixChange();
    const QDateTime pricedAt = quote.pricedAt.isValid() ? quote.pricedAt : quote.savedAt;
    QuoteBookSession::tell({changed,
          Fncts::FillTexte(T::Txt_DevisPrixChange_Expl(),
                           {shortDate(pricedAt), amount(quote.prices->coutFin),
                            shortDate(QDateTime::currentDateTime()), amount(today->coutFin)})},
         0);
}

std::optional<QuoteSummary> QuoteCommands::duplicate(qint64 id, QWidget* parent)
{
    namespace T = Localisation;
    std::optional<Quote> original = session().load(id, T::Txt_DevisEchecEnreg());
    if (!original)
        return std::nullopt;
    QuoteBook* b = session().book(T::Txt_DevisEchecEnreg());
    if (!b)
        return std::nullopt;
    Quote copy = *original;
    // The amounts stay those of the original, and so does their date.
    if (!copy.pricedAt.isValid())
        copy.pricedAt = copy.savedAt;
    // The copy is a new draft: no number, no status, no identity as issued.
    copy.lifecycle = QuoteLifecycle();
    copy.issuer.reset();
    const auto save = [this, b, &copy](const QuoteDetails& details) {
        copy.customer = details.customer;
        copy.contact = details.contact;
        copy.note = details.note;
        copy.postalAddress = details.postalAddress;
        copy.siteAddress = details.siteAddress;
        copy.savedAt = QDateTime::currentDateTime();
        copy.id = b->save(copy);
        if (copy.id != 0) {
            session().changed([&copy](QList<QuoteLine>& lines) { lines.prepend(quoteLine(quoteSummary(copy))); });
            return true;
        }
        QuoteBookSession::tell(bookMessage(Localisation::Txt_DevisEchecEnreg(), b->lastError(), b->path()));
        return false;
    };
    SaveQuoteDialog dialog(T::Btn_Dupliquer(), original->reference, save, parent);
    dialog.setDetails({original->customer, original->contact, original->note, original->postalAddress,
                       original->siteAddress});
    if (!dialog.ask())
        return std::nullopt;
    return quoteSummary(copy);
}

bool QuoteCommands::remove(qint64 id)
{
    namespace T = Localisation;
    const std::optional<Quote> quote = session().load(id, T::Txt_DevisEchecSuppr());
    if (!quote)
        return false;
    // An issued devis stays in the book with its number: it is cancelled instead.
    if (!removable(statusAt(quote->lifecycle, QDateTime::currentDateTime()))) {
        QuoteBookSession::tell({T::Txt_DevisEchecSuppr(), T::Txt_DevisNonPermis()});
        return false;
    }
    if (Fncts::MyDialogBox(Fncts::FillTexte(T::Txt_DevisSupprimer(), {quote->customer}),
                           Fncts::FillTexte(T::Txt_DevisSupprimer_Expl(), {shortDate(quote->savedAt)}),
                           T::Btn_Supprimer(), T::Btn_Annuler(), QString(), 1, Fncts::DialogCancel)
        != Fncts::DialogAction)
        return false;
    QuoteBook* b = session().book(T::Txt_DevisEchecSuppr());
    if (!b)
        return false;
    if (b->remove(id)) {
        session().changed([id](QList<QuoteLine>& lines) {
            lines.removeIf([id](const QuoteLine& line) { return line.quote.id == id; });
        });
        return true;
    }
    QuoteBookSession::tell(bookMessage(T::Txt_DevisEchecSuppr(), b->lastError(), b->path()));
    return false;
}

namespace {

// The sheet of a saved quote: its stove, its date and its customer, the
// model's data and the quote's sizing line; the prices only when the quote
// has them and the window shows prices.
StoveSheet sheetOf(const Quote& quote, Desk& desk)
{
    ShownStove stove = desk.shownStove();
    stove.dealer = quote.prices && stove.dealer;
    stove.reference = quote.reference;
    stove.selection = quoteStove(quote).value_or(quote.selection);
    stove.description = quote.description;
    stove.prices = quote.priceText;
    stove.sizingLine = quote.sizing;
    return SheetOfStove(desk, stove, QLocale().toString(quote.savedAt.toLocalTime().date(), QLocale::LongFormat),
                        quote.customer);
}

} // namespace

void QuoteCommands::printSheet(qint64 id, QWidget* parent)
{
    if (const std::optional<Quote> quote = session().load(id, Localisation::Txt_DevisEchecLecture()))
        PrintSheet(parent, sheetOf(*quote, m_desk), quote->reference);
}

void QuoteCommands::saveSheet(qint64 id, QWidget* parent)
{
    if (const std::optional<Quote> quote = session().load(id, Localisation::Txt_DevisEchecLecture()))
        SaveSheetPdf(parent, sheetOf(*quote, m_desk), quote->reference);
}

} // namespace Kaminor
