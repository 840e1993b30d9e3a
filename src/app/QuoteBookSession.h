// The session's quote book: loaded and opened at the first command that needs
// it, and kept open until the session ends; a missing book is made by the
// first save only. The book window's lines are kept between openings; when a
// book is there at start-up, they can be read ahead in a thread of their own.
#pragma once

#include "app/QuoteBookAccess.h"
#include "core/Quote.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QThread;
class QTimer;

namespace Kaminor {

class QuoteBookSession : public QObject, public BookAccess {
    Q_OBJECT

public:
    QuoteBookSession();
    ~QuoteBookSession() override;

    // The open book; nullptr after telling the user, with `failure` as the
    // message, why it cannot be used. A damaged or foreign file met on the
    // way has been kept aside and the user told where.
    QuoteBook* book(const QString& failure) override;
    // The book's file was replaced (a restore): the lines kept or being read
    // ahead are dropped, and read again when next needed.
    void forgetLines() override;

    // The book is the one chosen in that folder's settings (QuoteBookChoice.h);
    // the open one is closed when the choice differs.
    void setPreferencesFolder(const QString& folder);
    // The choice of book was changed: the open one is closed, and the next
    // command opens the one chosen, with this password for a server's.
    void followChoice(const QString& password);
    // Uses the book at path instead (tests, benchmarks); the open one is closed.
    void setBookPath(const QString& path);
    // The book's path, or its server's URI without the password.
    QString bookPath() const;
    // No book yet, and none open: the commands that only read make none.
    bool bookMissing() const;

    // When a book is there, reads the book window's lines in a thread of its
    // own (the book's library is loaded for it). Changes nothing in the book.
    void readAhead();

    // One quote; none after telling the user, with `failure` as the message.
    std::optional<Quote> load(qint64 id, const QString& failure);
    // The book window's lines: those kept or read ahead, or read now from book.
    std::optional<QList<QuoteLine>> lines(QuoteBook& book);
    // The book window's lines for its first look: those kept, or those read
    // now. A book may hold more lines than are read in a blink: its newest are
    // read now, `whole` is false, and the whole book is read in the background
    // (linesRead() tells when).
    std::optional<QList<QuoteLine>> windowLines(QuoteBook& book, bool& whole);
    // Reads the book window's lines in a thread of its own, over a connection
    // of its own, and keeps them; linesRead() tells when. A reading that a
    // change overtakes is made again.
    void readInBackground();
    // The lines kept, if any.
    const std::optional<QList<QuoteLine>>& keptLines() const { return m_lines; }
    // A quote was stored or removed: the lines kept follow, a reading under way is dropped.
    void changed(const std::function<void(QList<QuoteLine>&)>& change);

    // While on, another desk's change to the open book is told by
    // changedElsewhere(): at once from a server that tells it, and by a
    // check of the book every second and a half.
    void followChanges(bool on);

    // Tells the user, in the program's message box.
    static void tell(const BookMessage& message, qint16 icon = 1);

signals:
    // Another desk stored or removed a quote: the lines kept are dropped.
    void changedElsewhere();
    // The lines read in the background are kept (keptLines()).
    void linesRead();
    // The book could not be read in the background.
    void readingFailed();

private:
    // Reads the lines of the book at location (a file, or a server's URI with
    // its password) in a thread; when told, linesRead() follows their keeping.
    void startReading(const QString& location);
    void finishReading();
    // The reading ended: made again when a change overtook it.
    void readingEnded();
    // Waits for a reading under way, and drops what it was to make again.
    void stopReading();
    void changeSeen();
    void checkForChange();
    // Asks the user the server's password; false when none was given.
    bool askPassword(const ServerAddress& server);

    QString m_path;
    QString m_preferencesFolder;
    QString m_password; // the server's, as the user gave it: in memory only
    std::unique_ptr<QuoteBook> m_book;
    std::optional<QList<QuoteLine>> m_lines;
    int m_changes = 0;           // stores and removals so far, to tell a reading that came too late
    QThread* m_reader = nullptr; // the reading ahead, while it runs
    bool m_tell = false;         // the reading's end is told (linesRead(), readingFailed())
    bool m_readAgain = false;    // a told reading was overtaken by a change
    QTimer* m_check = nullptr;   // the periodic check, while changes are followed
    QuoteBook* m_watched = nullptr; // the book whose changes are followed
    std::optional<QString> m_stamp; // the book's change stamp at the last check
};

} // namespace Kaminor
