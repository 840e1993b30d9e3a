// The book window, "Devis enregistrés": the saved quotes, newest first, a
// search that filters as one types, and the commands on the selected quote:
// reopen it in the main window, print or save its sheet, duplicate it,
// delete it. Every command has its key: Return reopens, Delete deletes,
// Ctrl+F goes to the search, the arrows move in the list from the search.
#pragma once

#include "core/Quote.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QSortFilterProxyModel>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace Kaminor {

class QuoteCommands;

// The quotes as the list shows them: date, customer, reference, model and,
// for a dealer, the final cost.
class QuoteListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Customer, Reference, Model, Cost };

    QuoteListModel(QList<QuoteSummary> quotes, bool dealer, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QuoteSummary& quote(int row) const { return m_rows.at(row).quote; }
    // The row of a quote; -1 when it is not in the list.
    int rowOf(qint64 id) const;
    void insertFirst(const QuoteSummary& quote);
    void removeQuote(qint64 id);

    // What the search and the sorting compare, worked out once per quote.
    bool matches(int row, const QString& foldedSearch) const;
    bool lessThan(int column, int left, int right) const;

private:
    struct Row {
        QuoteSummary quote;
        QString searched;    // searchText()
        QString customerKey; // the customer's name, folded
        qint64 msecs;        // the date, for sorting
    };
    static Row rowFor(const QuoteSummary& quote);

    QList<Row> m_rows;
    bool m_dealer;
};

// The search and the column sort on top of the model.
class QuoteListFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setSearch(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const QuoteListModel* quotes() const;
    QString m_search;
};

class WinDevis : public QDialog {
    Q_OBJECT

public:
    // The commands act through `commands`; the final cost shows for a dealer.
    WinDevis(QuoteCommands& commands, QList<QuoteSummary> quotes, bool dealer, QWidget* parent);

    // Opens over the parent and waits, DrapMenu held false. The quote to
    // reopen, when the window was left by reopening one.
    std::optional<qint64> ask();

    // The selected quote, if any.
    std::optional<qint64> selectedId() const;
    void selectId(qint64 id);

    QLineEdit* EdFieldRecherche() const { return m_search; }
    QTableView* ListDevis() const { return m_list; }
    QuoteListModel* model() const { return m_model; }
    QuoteListFilter* filter() const { return m_filter; }
    QPushButton* PushButtRouvrir() const { return m_reopen; }
    QPushButton* PushButtImprimer() const { return m_print; }
    QPushButton* PushButtEnregPDF() const { return m_pdf; }
    QPushButton* PushButtDupliquer() const { return m_duplicate; }
    QPushButton* PushButtSupprimer() const { return m_delete; }
    QPushButton* PushButtFermer() const { return m_close; }

public slots:
    void PushButtRouvrir_Action();
    void PushButtImprimer_Action();
    void PushButtEnregPDF_Action();
    void PushButtDupliquer_Action();
    void PushButtSupprimer_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchChanged(const QString& text);
    void selectionChanged();

    QuoteCommands& m_commands;
    QuoteListModel* m_model = nullptr;
    QuoteListFilter* m_filter = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_list = nullptr;
    QLabel* m_empty = nullptr;
    QPushButton* m_reopen = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_duplicate = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_close = nullptr;
    std::optional<qint64> m_chosen;
};

} // namespace Kaminor
