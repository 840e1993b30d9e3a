#include "app/QuoteBookSession.h"

#include "app/Fncts.h"
#include "app/QuoteBookChoice.h"
#include "text/FracTexte.h"
#include "text/Localisation.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <utility>

namespace Kaminor {

namespace {

QList<QuoteLine> linesOf(const QList<QuoteSummary>& summaries)
{
    QList<QuoteLine> lines;
    lines.reserve(summaries.size());
    for (const QuoteSummary& summary : summaries)
        lines.append(quoteLine(summary));
    return lines;
}

} // namespace

QuoteBookSession::QuoteBookSession() = default;

QuoteBookSession::~QuoteBookSession()
{
    stopReading();
}

QString QuoteBookSession::bookPath() const
{
    return m_path.isNull() ? chosenQuoteBook(m_preferencesFolder) : m_path;
}

void QuoteBookSession::followChoice(const QString& password)
{
    stopReading();
    m_book.reset();
    m_watched = nullptr;
    m_lines.reset();
    m_password = password;
}

void QuoteBookSession::setPreferencesFolder(const QString& folder)
{
    if (folder == m_preferencesFolder)
        return;
    // Nothing opened nor read yet, as at start-up: nothing to drop, and the
    // choice of book is read when the book is first needed.
    if (!m_book && !m_reader && !m_lines && m_password.isEmpty()) {
        m_preferencesFolder = folder;
        return;
    }
    const QString before = bookPath();
    m_preferencesFolder = folder;
    if (bookPath() != before) {
        stopReading();
        m_book.reset();
        m_watched = nullptr;
        m_lines.reset();
        m_password.clear();
    }
}

void QuoteBookSession::setBookPath(const QString& path)
{
    stopReading();
    m_book.reset();
    m_watched = nullptr;
    m_lines.reset();
    m_path = path;
}

void QuoteBookSession::readAhead()
{
    const QString path = bookPath();
    // A server's book is not read before the user asks: the window never waits for it.
    if (m_reader || m_lines || m_book || path.isEmpty() || isServerBook(path) || !QFileInfo::exists(path))
        return;
    startReading(path);
}

void QuoteBookSession::readInBackground()
{
    m_tell = true;
    if (m_lines) {
        m_tell = false;
        emit linesRead();
        return;
    }
    // A reading under way is told at its end, and made again if a change overtook it.
    if (m_reader)
        return;
    const QString path = bookPath();
    std::optional<ServerAddress> server = ServerAddress::fromUri(path);
    if (server && !m_password.isEmpty())
        server->password = m_password;
    startReading(server ? server->connectionUri() : path);
}

void QuoteBookSession::startReading(const QString& location)
{
    // The library is loaded here; the book is opened, read and closed in the
    // other thread, which its connection to the database belongs to.
    BookError error;
    std::shared_ptr<QuoteBook> reading = loadQuoteBook(location, error);
    if (!reading) {
        if (std::exchange(m_tell, false))
            emit readingFailed();
        return;
    }
    const int changes = m_changes;
    QThread* reader = QThread::create([this, reading, changes]() mutable {
        std::optional<QList<QuoteLine>> read;
        if (reading->open(QuoteBook::Mode::Reading).ok) {
            if (const std::optional<QList<QuoteSummary>> summaries = reading->summaries())
                read = linesOf(*summaries);
        }
        reading.reset();
        QMetaObject::invokeMethod(
            this,
            [this, read = std::move(read), changes]() mutable {
                if (!read) {
                    // Untold, a problem is for the first command to meet and tell.
                    if (std::exchange(m_tell, false))
                        emit readingFailed();
                } else if (changes == m_changes && !m_lines) {
                    m_lines = std::move(*read);
                    if (std::exchange(m_tell, false))
                        emit linesRead();
                } else if (m_tell && !m_lines) {
                    // Read before a quote was stored or removed: out of date.
                    m_readAgain = true;
                }
            },
            Qt::QueuedConnection);
    });
    m_reader = reader;
    connect(reader, &QThread::finished, this, [this, reader] {
        if (reader == m_reader)
            readingEnded();
    });
    m_reader->start(m_tell ? QThread::NormalPriority : QThread::LowPriority);
}

void QuoteBookSession::finishReading()
{
    if (!m_reader)
        return;
    m_reader->wait();
    delete m_reader;
    m_reader = nullptr;
    // The lines it read, if they are on their way.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void QuoteBookSession::readingEnded()
{
    finishReading();
    if (std::exchange(m_readAgain, false))
        readInBackground();
}

void QuoteBookSession::stopReading()
{
    finishReading();
    m_readAgain = false;
    m_tell = false;
}

std::optional<QList<QuoteLine>> QuoteBookSession::lines(QuoteBook& book)
{
    stopReading();
    if (!m_lines) {
        const std::optional<QList<QuoteSummary>> summaries = book.summaries();
        if (!summaries)
            return std::nullopt;
        m_lines = linesOf(*summaries);
    }
    return m_lines;
}

std::optional<QList<QuoteLine>> QuoteBookSession::windowLines(QuoteBook& book, bool& whole)
{
    // The first lines: enough to fill the window and a few pages below, read
    // in some milliseconds whatever the size of the book.
    constexpr int FirstLines = 500;
    whole = true;
    if (m_lines)
        return lines(book);
    const std::optional<QList<QuoteSummary>> newest = book.newestSummaries(FirstLines);
    if (!newest)
        return std::nullopt;
    QList<QuoteLine> first = linesOf(*newest);
    if (newest->size() < FirstLines) {
        // The whole book already.
        m_lines = first;
        return first;
    }
    whole = false;
    readInBackground();
    return first;
}

void QuoteBookSession::changed(const std::function<void(QList<QuoteLine>&)>& change)
{
    ++m_changes;
    if (m_lines)
        change(*m_lines);
}

bool QuoteBookSession::askPassword(const ServerAddress& server)
{
    namespace T = Localisation;
    bool ok = false;
    const QString password = QInputDialog::getText(QApplication::activeWindow(), T::Txt_DevisMotDePasse(),
        Fncts::FillTexte(T::Txt_DevisMotDePasse_Expl(), {server.user, server.host}), QLineEdit::Password, QString(),
        &ok);
    if (!ok || password.isEmpty())
        return false;
    m_password = password;
    return true;
}

void QuoteBookSession::followChanges(bool on)
{
    if (!on) {
        delete m_check;
        m_check = nullptr;
        return;
    }
    if (m_check)
        return;
    m_stamp.reset();
    m_check = new QTimer(this);
    m_check->setInterval(1500);
    connect(m_check, &QTimer::timeout, this, &QuoteBookSession::checkForChange);
    m_check->start();
    checkForChange();
}

void QuoteBookSession::checkForChange()
{
    // Only an open book is checked: the check never opens one, nor asks anything.
    if (!m_book || !m_book->isOpen())
        return;
    if (m_watched != m_book.get()) {
        m_stamp.reset();
        m_watched = m_book.get();
        m_book->watch([this] {
            // Told at once; the next check takes the new stamp as it is.
            m_stamp.reset();
            changeSeen();
        });
    }
    // Checked even when the book tells: what was told while the connection
    // was down is seen too.
    const std::optional<QString> stamp = m_book->changeStamp();
    if (stamp && m_stamp && *stamp != *m_stamp)
        changeSeen();
    m_stamp = stamp;
}

void QuoteBookSession::changeSeen()
{
    ++m_changes;
    m_lines.reset();
    emit changedElsewhere();
}

void QuoteBookSession::tell(const BookMessage& message, qint16 icon)
{
    Fncts::MyDialogBox(message.message, message.explanation, Localisation::Btn_Ok(), QString(), QString(), icon);
}

bool QuoteBookSession::bookMissing() const
{
    const QString path = bookPath();
    return !(m_book && m_book->isOpen()) && !path.isEmpty() && !isServerBook(path) && !QFileInfo::exists(path);
}

QuoteBook* QuoteBookSession::book(const QString& failure)
{
    if (m_book && m_book->isOpen())
        return m_book.get();
    const QString path = bookPath();
    BookError error;
    if (!m_book) {
        std::optional<ServerAddress> server = ServerAddress::fromUri(path);
        if (server && !m_password.isEmpty())
            server->password = m_password;
        m_book = loadQuoteBook(server ? server->connectionUri() : path, error);
        m_watched = nullptr;
    }
    if (!m_book) {
        tell(bookMessage(failure, error, path));
        return nullptr;
    }
    QuoteBook::Opening opening = m_book->open(QuoteBook::Mode::Desk);
    // The server asks a password that neither libpq's password file nor the
    // environment gave, or refused the one given: asked of the user, and
    // kept in memory for the session.
    while (!opening.ok
           && (opening.error.problem == BookProblem::PasswordNeeded
               || (opening.error.problem == BookProblem::PasswordRefused && !m_password.isEmpty()))) {
        std::optional<ServerAddress> server = ServerAddress::fromUri(path);
        if (!server || !askPassword(*server))
            break;
        server->password = m_password;
        m_book = loadQuoteBook(server->connectionUri(), error);
        m_watched = nullptr;
        if (!m_book) {
            tell(bookMessage(failure, error, path));
            return nullptr;
        }
        opening = m_book->open(QuoteBook::Mode::Desk);
    }
    if (!opening.setAside.isEmpty()) {
        // Lines read ahead from the file set aside are not this book's.
        stopReading();
        m_lines.reset();
        tell(setAsideMessage(opening.setAside), 0);
    }
    if (!opening.ok) {
        tell(bookMessage(failure, opening.error, path));
        return nullptr;
    }
    // Followed from its opening on, while the book window is open.
    if (m_check)
        checkForChange();
    return m_book.get();
}

std::optional<Quote> QuoteBookSession::load(qint64 id, const QString& failure)
{
    QuoteBook* b = book(failure);
    if (!b)
        return std::nullopt;
    std::optional<Quote> quote = b->quote(id);
    if (!quote && b->lastError().problem != BookProblem::None)
        tell(bookMessage(failure, b->lastError(), b->path()));
    return quote;
}

void QuoteBookSession::forgetLines()
{
    stopReading();
    ++m_changes;
    m_lines.reset();
}

} // namespace Kaminor
