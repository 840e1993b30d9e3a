#include "ui/WinDevis.h"

#include "app/MenuBar1.h"
#include "core/FnctsState.h"
#include "text/Localisation.h"
#include "ui/Accessibility.h"
#include "ui/QuoteCommands.h"
#include "ui/WinEnregDevis.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace Kaminor {

// --- The list ------------------------------------------------------------------

QuoteListModel::QuoteListModel(QList<QuoteSummary> quotes, bool dealer, QObject* parent)
    : QAbstractTableModel(parent)
    , m_dealer(dealer)
{
    m_rows.reserve(quotes.size());
    for (const QuoteSummary& quote : quotes)
        m_rows.append(rowFor(quote));
}

QuoteListModel::Row QuoteListModel::rowFor(const QuoteSummary& quote)
{
    return {quote, searchText(quote), searchFolded(quote.customer), quote.savedAt.toMSecsSinceEpoch()};
}

int QuoteListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QuoteListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (m_dealer ? Cost + 1 : Cost);
}

QVariant QuoteListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const QuoteSummary& q = m_rows.at(index.row()).quote;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Date: return QLocale().toString(q.savedAt.toLocalTime(), QLocale::ShortFormat);
        case Customer: return q.customer;
        case Reference: return q.reference;
        case Model: return modelName(q.body);
        case Cost:
            return q.coutFin ? formatCents(*q.coutFin) + QLatin1Char(' ') + Localisation::LbCurrency() : QString();
        }
    } else if (role == Qt::TextAlignmentRole && index.column() == Cost) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    } else if (role == Qt::ToolTipRole) {
        // What the columns leave out.
        QStringList more;
        for (const QString& text : {q.contact, q.note})
            if (!text.isEmpty())
                more << text;
        return more.isEmpty() ? QVariant() : QVariant(more.join(QLatin1Char('\n')));
    }
    return QVariant();
}

QVariant QuoteListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    namespace T = Localisation;
    switch (section) {
    case Date: return T::Txt_DevisDate();
    case Customer: return T::Txt_DevisClient();
    case Reference: return T::LbTxtRef();
    case Model: return T::GrBoxBody();
    case Cost: {
        QString label = T::LbTxtCoutFin().trimmed();
        while (label.endsWith(QLatin1Char(':')))
            label = label.chopped(1).trimmed();
        return label;
    }
    }
    return QVariant();
}

int QuoteListModel::rowOf(qint64 id) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).quote.id == id)
            return int(row);
    return -1;
}

void QuoteListModel::insertFirst(const QuoteSummary& quote)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_rows.prepend(rowFor(quote));
    endInsertRows();
}

void QuoteListModel::removeQuote(qint64 id)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

bool QuoteListModel::matches(int row, const QString& foldedSearch) const
{
    return m_rows.at(row).searched.contains(foldedSearch);
}

bool QuoteListModel::lessThan(int column, int left, int right) const
{
    const Row& a = m_rows.at(left);
    const Row& b = m_rows.at(right);
    int order = 0;
    switch (column) {
    case Customer: order = a.customerKey.compare(b.customerKey); break;
    case Reference: order = a.quote.reference.compare(b.quote.reference); break;
    case Model: order = a.quote.body - b.quote.body; break;
    case Cost:
        order = a.quote.coutFin == b.quote.coutFin ? 0 : a.quote.coutFin < b.quote.coutFin ? -1 : 1;
        break;
    default: break;
    }
    // Equal lines keep the order of their dates.
    if (order == 0)
        return a.msecs != b.msecs ? a.msecs < b.msecs : a.quote.id < b.quote.id;
    return order < 0;
}

void QuoteListFilter::setSearch(const QString& text)
{
    const QString folded = searchFolded(text);
    if (folded == m_search)
        return;
    m_search = folded;
    invalidateFilter();
}

const QuoteListModel* QuoteListFilter::quotes() const
{
    return static_cast<const QuoteListModel*>(sourceModel());
}

bool QuoteListFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return m_search.isEmpty() || quotes()->matches(sourceRow, m_search);
}

bool QuoteListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return quotes()->lessThan(sortColumn(), left.row(), right.row());
}

// --- The window ----------------------------------------------------------------

WinDevis::WinDevis(QuoteCommands& commands, QList<QuoteSummary> quotes, bool dealer, QWidget* parent)
    : QDialog(parent)
    , m_commands(commands)
{
    namespace T = Localisation;
    setObjectName(QStringLiteral("WinDevis"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(withoutEllipsis(T::Menu_DevisListe()));
    setAccessibleName(windowTitle());

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("EdFieldRecherche"));
    m_search->setPlaceholderText(T::Txt_DevisRecherche());
    m_search->setAccessibleName(T::Txt_DevisRecherche());
    m_search->setClearButtonEnabled(true);
    m_search->installEventFilter(this);

    m_empty = new QLabel(T::Txt_DevisAucun(), this);
    m_empty->setObjectName(QStringLiteral("LabelDevisAucun"));
    m_empty->setVisible(quotes.isEmpty());

    m_model = new QuoteListModel(std::move(quotes), dealer, this);
    m_filter = new QuoteListFilter(this);
    m_filter->setSourceModel(m_model);

    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("ListDevis"));
    m_list->setAccessibleName(windowTitle());
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->setAlternatingRowColors(true);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    // Rows of one height, and columns sized from the font, not from 10,000 lines.
    const QFontMetrics metrics = fontMetrics();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    m_list->setModel(m_filter);
    QHeaderView* header = m_list->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(QuoteListModel::Customer, QHeaderView::Stretch);
    const int pad = 24;
    header->resizeSection(QuoteListModel::Date,
                          metrics.horizontalAdvance(QLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)),
                                                                       QLocale::ShortFormat))
                              + pad);
    header->resizeSection(QuoteListModel::Reference, metrics.horizontalAdvance(QStringLiteral("TS-PV-N-PGN-DPGN-TPGN-BV")) + pad);
    header->resizeSection(QuoteListModel::Model, metrics.horizontalAdvance(QStringLiteral("Hodra")) * 2 + pad);
    if (dealer)
        header->resizeSection(QuoteListModel::Cost, metrics.horizontalAdvance(QStringLiteral("00000,00 €")) + pad * 2);
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(QuoteListModel::Date, Qt::DescendingOrder);
    m_list->installEventFilter(this);

    // Buttons, each with an access key of its own.
    QString taken;
    const auto button = [this, &taken](const char* name, const QString& caption) {
        auto* b = new QPushButton(withAccessKey(caption, taken), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    m_reopen = button("PushButtRouvrir", T::Btn_Rouvrir());
    m_reopen->setDefault(true);
    m_print = button("PushButtImprimer", T::Menu_FichierImprimer());
    m_pdf = button("PushButtEnregPDF", T::Menu_FichierEnregPDF());
    m_duplicate = button("PushButtDupliquer", T::Btn_Dupliquer());
    m_delete = button("PushButtSupprimer", T::Btn_SupprimerDevis());
    m_close = button("PushButtFermer", T::Btn_Fermer());

    auto* sheetRow = new QHBoxLayout;
    for (QPushButton* b : {m_reopen, m_print, m_pdf, m_duplicate, m_delete})
        sheetRow->addWidget(b);
    sheetRow->addStretch();
    sheetRow->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(m_empty);
    layout->addWidget(m_list, 1);
    layout->addLayout(sheetRow);
    setMinimumSize(metrics.averageCharWidth() * 90, metrics.height() * 22);

    connect(m_search, &QLineEdit::textChanged, this, &WinDevis::searchChanged);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &WinDevis::selectionChanged);
    connect(m_list, &QTableView::doubleClicked, this, &WinDevis::PushButtRouvrir_Action);
    connect(m_reopen, &QPushButton::clicked, this, &WinDevis::PushButtRouvrir_Action);
    connect(m_print, &QPushButton::clicked, this, &WinDevis::PushButtImprimer_Action);
    connect(m_pdf, &QPushButton::clicked, this, &WinDevis::PushButtEnregPDF_Action);
    connect(m_duplicate, &QPushButton::clicked, this, &WinDevis::PushButtDupliquer_Action);
    connect(m_delete, &QPushButton::clicked, this, &WinDevis::PushButtSupprimer_Action);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });

    QPalette readable = palette();
    makeReadable(readable);
    setPalette(readable);
    installContextMenuKey(this);

    searchChanged(QString());
    m_search->setFocus(Qt::OtherFocusReason);
}

std::optional<qint64> WinDevis::ask()
{
    Fncts::DrapMenuHold hold;
    m_chosen.reset();
    exec();
    return m_chosen;
}

std::optional<qint64> WinDevis::selectedId() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return m_model->quote(m_filter->mapToSource(rows.first()).row()).id;
}

void WinDevis::selectId(qint64 id)
{
    const int row = m_model->rowOf(id);
    const QModelIndex shown = row < 0 ? QModelIndex() : m_filter->mapFromSource(m_model->index(row, 0));
    if (!shown.isValid()) {
        m_list->clearSelection();
        return;
    }
    m_list->selectionModel()->setCurrentIndex(
        shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(shown);
}

void WinDevis::searchChanged(const QString& text)
{
    const std::optional<qint64> kept = selectedId();
    m_filter->setSearch(text);
    // The selected quote stays selected while it matches; otherwise the first line is.
    if (kept && m_model->rowOf(*kept) >= 0
        && m_filter->mapFromSource(m_model->index(m_model->rowOf(*kept), 0)).isValid())
        return;
    if (m_filter->rowCount() > 0)
        selectId(m_model->quote(m_filter->mapToSource(m_filter->index(0, 0)).row()).id);
    else
        m_list->clearSelection();
    selectionChanged();
}

void WinDevis::selectionChanged()
{
    const bool any = selectedId().has_value();
    for (QPushButton* b : {m_reopen, m_print, m_pdf, m_duplicate, m_delete})
        b->setEnabled(any);
    m_empty->setVisible(m_model->rowCount() == 0);
}

bool WinDevis::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // From the search, the keys that move in a list move in this one.
        if (watched == m_search && key->modifiers() == Qt::NoModifier
            && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp
                || key->key() == Qt::Key_PageDown)) {
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QApplication::sendEvent(m_list, &copy);
            return true;
        }
        if (watched == m_list && key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            PushButtSupprimer_Action();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void WinDevis::PushButtRouvrir_Action()
{
    m_chosen = selectedId();
    if (m_chosen)
        accept();
}

void WinDevis::PushButtImprimer_Action()
{
    if (const std::optional<qint64> id = selectedId())
        m_commands.printSheet(*id, this);
}

void WinDevis::PushButtEnregPDF_Action()
{
    if (const std::optional<qint64> id = selectedId())
        m_commands.saveSheet(*id, this);
}

void WinDevis::PushButtDupliquer_Action()
{
    const std::optional<qint64> id = selectedId();
    if (!id)
        return;
    if (const std::optional<QuoteSummary> copy = m_commands.duplicate(*id, this)) {
        m_model->insertFirst(*copy);
        // The copy shows even when the search would hide it.
        m_search->clear();
        selectId(copy->id);
        selectionChanged();
    }
}

void WinDevis::PushButtSupprimer_Action()
{
    const std::optional<qint64> id = selectedId();
    if (!id)
        return;
    // The line below the deleted one takes its place.
    const int current = m_list->selectionModel()->selectedRows().value(0).row();
    if (!m_commands.remove(*id))
        return;
    m_model->removeQuote(*id);
    const int rows = m_filter->rowCount();
    if (rows > 0)
        selectId(m_model->quote(m_filter->mapToSource(m_filter->index(std::min(current, rows - 1), 0)).row()).id);
    selectionChanged();
    m_list->setFocus(Qt::OtherFocusReason);
}

} // namespace Kaminor
