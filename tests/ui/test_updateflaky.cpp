// A hundred manual update checks from the main window's menu item against a
// server that misbehaves at random: every check ends in exactly one report of
// the right kind, no reply is left behind, and the memory in use stays flat.
#include "WindowFixture.h"
#include "app/App.h"
#include "app/Fncts.h"
#include "app/UpdateCheck.h"
#include "core/FnctsState.h"
#include "text/Feedback.h"
#include "text/Localisation.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/socket.h>

#if defined(__has_feature)
#define KAMINOR_HAS_ASAN __has_feature(address_sanitizer)
#else
#define KAMINOR_HAS_ASAN 0
#endif

using namespace Kaminor;

namespace {

// What the server does with a request.
enum class Act { Good, Error500, Reset, Delay, Oversized, Truncated, GarbageBody, GarbageResponse, Count };

const char* actName(Act a)
{
    static const char* const names[] = {"good",      "500",          "reset",           "delay",
                                        "oversized", "truncated",    "garbage body",    "garbage response"};
    return names[int(a)];
}

// The report a manual check must end in.
enum class Report { UpToDate, Unreadable, NetworkError };

Report expectedReport(Act a)
{
    switch (a) {
    case Act::Good:
        return Report::UpToDate;
    case Act::Error500:
    case Act::Oversized:
    case Act::GarbageBody:
        return Report::Unreadable;
    default:
        return Report::NetworkError;
    }
}

QByteArray versionFile()
{
    return "Release Notes Kaminor\r\nhttp://www.example.org/kaminor/\r\n" + ShortVersion().toUtf8() +
           "\r\n-- first -- second\r\n\r\nOlder versions\r\nv.0.1 -- old\r\n";
}

QByteArray head(const QByteArray& status, qint64 length = -1)
{
    QByteArray h = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n";
    if (length >= 0)
        h += "Content-Length: " + QByteArray::number(length) + "\r\n";
    return h + "\r\n";
}

QByteArray randomBytes(QRandomGenerator& rng, int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (char& c : b)
        c = char(rng.bounded(256));
    return b;
}

// A loopback HTTP server that does `next` with the next request.
class FlakyServer : public QTcpServer {
public:
    Act next = Act::Good;
    int delayMs = 1000;
    QRandomGenerator* rng = nullptr;
    int openSockets = 0;

    FlakyServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                ++openSockets;
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QObject::destroyed, this, [this] { --openSockets; });
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray& request = m_requests[socket];
                    request += socket->readAll();
                    if (request.contains("\r\n\r\n") && !socket->property("answered").toBool()) {
                        socket->setProperty("answered", true);
                        m_requests.remove(socket);
                        answer(socket);
                    }
                });
            }
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/Kaminor_V.txt").arg(serverPort())); }

private:
    void answer(QTcpSocket* socket)
    {
        const QByteArray file = versionFile();
        switch (next) {
        case Act::Good:
            socket->write(head("200 OK", file.size()) + file);
            socket->disconnectFromHost();
            break;
        case Act::Error500: {
            const QByteArray page = "<html><body><h1>Internal Server Error</h1></body></html>";
            socket->write(head("500 Internal Server Error", page.size()) + page);
            socket->disconnectFromHost();
            break;
        }
        case Act::Reset: {
            // Linger with a zero delay: the close sends a reset, not an orderly end.
            const linger hard{1, 0};
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            socket->abort();
            break;
        }
        case Act::Delay:
            QTimer::singleShot(delayMs, socket, [socket, file] {
                socket->write(head("200 OK", file.size()) + file);
                socket->disconnectFromHost();
            });
            break;
        case Act::Oversized: {
            // A good file followed by a long tail, no declared length, written as the client takes it.
            socket->write(head("200 OK") + file);
            auto left = std::make_shared<qint64>(UpdateCheck::MaxReplyBytes + 512 * 1024);
            const auto more = [socket, left] {
                if (*left <= 0 || socket->bytesToWrite() > 64 * 1024)
                    return;
                const qint64 n = std::min<qint64>(*left, 64 * 1024);
                *left -= n;
                socket->write(QByteArray(n, 'x'));
                if (*left == 0)
                    socket->disconnectFromHost();
            };
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
            break;
        }
        case Act::Truncated:
            // The three lines a check needs arrive, the rest of the declared length never does.
            socket->write(head("200 OK", file.size()) + file.left(file.indexOf("-- first") + 3));
            socket->disconnectFromHost();
            break;
        case Act::GarbageBody: {
            const QByteArray junk = randomBytes(*rng, 1 + rng->bounded(4096));
            socket->write(head("200 OK", junk.size()) + junk);
            socket->disconnectFromHost();
            break;
        }
        case Act::GarbageResponse:
            socket->write("\x16\x03" + randomBytes(*rng, 1 + rng->bounded(512)) + "\r\n\r\n");
            socket->disconnectFromHost();
            break;
        case Act::Count:
            break;
        }
    }

    QHash<QTcpSocket*, QByteArray> m_requests;
};

// The resident memory of this process, in kB.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

struct Shown {
    QString text, explanation;
};

} // namespace

class TestUpdateFlaky : public QObject {
    Q_OBJECT

    Fncts::RecordingSink m_sink;

private slots:
    void init()
    {
        m_sink = {};
        Fncts::setFeedbackSink(&m_sink);
        Fncts::DrapMenu = true;
        Fncts::AlertVerAjour = true;
        Fncts::TexteVerMaJ.clear();
        App::instance()->Event_EnableMenuItems();
    }

    void cleanup() { Fncts::setFeedbackSink(nullptr); }

    void hundredManualChecks()
    {
        constexpr quint32 seed = 20260311;
        constexpr int checks = 100;
        constexpr int timeoutMs = 1000; // far above a loopback answer, even on a loaded machine
        QRandomGenerator rng(seed);

        FlakyServer server;
        server.rng = &rng;
        server.delayMs = 2 * timeoutMs;
        QVERIFY(server.listen(QHostAddress::LocalHost));

        // The main window's own check, as its menu item reaches it.
        KaminorTest::WindowFixture s;
        Prefs stored;
        stored.AutoCheckUpdt = false;
        auto w = s.openReturningUser(stored, firstRunSelection());
        QVERIFY(w);
        UpdateCheck& check = *w->SocketVerMaJ();
        check.setUrl(server.url());
        check.setTimeoutMs(timeoutMs);
        QAction* item = App::instance()->menuItem(QStringLiteral("AppleVMaJ"));
        QVERIFY(item && item->isEnabled());

        QList<Shown> shown;
        Fncts::ScopedDialogResponder responder([&](QMessageBox& box) {
            shown << Shown{box.text(), box.informativeText()};
            return 1;
        });
        QSignalSpy evaluated(&check, &UpdateCheck::evaluated);

        const QString failure = QString(Localisation::Txt_Ver_MaJ_impo()).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QString upToDate = QString(Localisation::Txt_Ver_a_jour()).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QHash<int, int> seen;
        qint64 rssAt20 = 0;

        for (int i = 1; i <= checks; ++i) {
            const Act act = Act(rng.bounded(int(Act::Count)));
            ++seen[int(act)];
            const QByteArray where =
                "check " + QByteArray::number(i) + " (" + actName(act) + "), seed " + QByteArray::number(seed);
            server.next = act;
            const qsizetype before = shown.size();

            item->trigger();
            QVERIFY2(evaluated.wait(10000), where.constData());
            QVERIFY2(shown.size() == before + 1, where.constData());
            QVERIFY2(Fncts::DrapMenu && Fncts::TexteVerMaJ.isEmpty(), where.constData());

            const Shown& s = shown.last();
            switch (expectedReport(act)) {
            case Report::UpToDate:
                QVERIFY2(s.text == upToDate && s.explanation == ShortVersion(),
                         qPrintable(where + ": " + s.text + " / " + s.explanation));
                break;
            case Report::Unreadable:
                QVERIFY2(s.text == failure && s.explanation.isEmpty(),
                         qPrintable(where + ": " + s.text + " / " + s.explanation));
                break;
            case Report::NetworkError:
                QVERIFY2(s.text == failure && s.explanation.startsWith(QLatin1String("Server Error ")),
                         qPrintable(where + ": " + s.text + " / " + s.explanation));
                if (act == Act::Delay)
                    QCOMPARE(s.explanation, QStringLiteral("Server Error %1").arg(int(QNetworkReply::TimeoutError)));
                break;
            }
            // The reply is gone once its deferred deletion has run.
            QTRY_VERIFY2_WITH_TIMEOUT(check.findChildren<QNetworkReply*>().isEmpty(), where.constData(), 2000);

            if (i == 20)
                rssAt20 = residentKb();
        }
        const qint64 rssAt100 = residentKb();

        // Nothing comes late: no second report of any check.
        QTest::qWait(2 * timeoutMs + 200);
        QCOMPARE(shown.size(), checks);
        QCOMPARE(evaluated.size(), checks);
        QVERIFY(!check.TimerVerMaJ().isActive());
        QTRY_COMPARE(server.openSockets, 0);

        // Every kind of fault came up.
        QCOMPARE(seen.size(), int(Act::Count));

        QVERIFY(rssAt20 > 0 && rssAt100 > 0);
        qInfo("resident memory after check 20: %lld kB, after check %d: %lld kB", rssAt20, checks, rssAt100);
#if !defined(__SANITIZE_ADDRESS__) && !KAMINOR_HAS_ASAN
        // (An address-sanitizer build holds freed memory back for a while, and finds leaks itself.)
        QVERIFY2(rssAt100 - rssAt20 < 8 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(rssAt100 - rssAt20)));
#endif
    }
};

int main(int argc, char* argv[])
{
    App app(argc, argv);
    TestUpdateFlaky test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_updateflaky.moc"
