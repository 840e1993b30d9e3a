/*
 * Tests the update check: parsing of the fetched version text, the web-address filter, the
 * loopback-only override of the version file URL, the once-per-local-day rule for automatic
 * checks, and end-to-end checks against a small loopback HTTP server. The http and https URL
 * handlers are routed to a UrlCatcher, so any page the check opens lands in m_urls.urls and no
 * browser starts. Before each test, init resets the shared Fncts globals and installs a recording
 * feedback sink that counts beeps. attach swaps the dialog for a lambda that records each call and
 * returns m_answer. runCheck starts SocketVerMaJ_Get and waits for the evaluated signal.
 */
#include "UrlCatcher.h"
#include "app/Fncts.h"
#include "app/Plugins.h"
#include "app/UpdateCheck.h"
#include "core/FnctsState.h"
#include "text/Feedback.h"

#include "KaminorConfig.h"

#include <QDesktopServices>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using Kaminor::UpdateCheck;
using Kaminor::VersionVerdict;

namespace {

// A one-page HTTP server on the loopback interface. It answers every request with
// the same response, never answers when stalling, or sends its response a byte
// every 50 ms when trickling.
class LoopbackServer : public QTcpServer {
public:
    // Bytes sent back for each request once the headers are complete, either all at once or one
    // byte at a time when trickle is set.
    QByteArray response;
    bool stall = false;
    bool trickle = false;

    explicit LoopbackServer(QObject* parent = nullptr) : QTcpServer(parent)
    {
        // One newConnection signal can stand for several queued connections, so the loop drains
        // nextPendingConnection until it returns null.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request can arrive over several readyRead signals, so its bytes build up
                    // per socket until the blank line that ends the headers shows. With stall set,
                    // the request is read but nothing is ever written, and the client must give up
                    // on its own timeout.
                    m_requests[socket] += socket->readAll();
                    if (!m_requests[socket].contains("\r\n\r\n") || stall)
                        return;
                    if (trickle) {
                        // The timer is a child of the socket, so it is destroyed with it. Each
                        // tick writes the byte at index sent, then moves on. A response of N bytes
                        // takes about N × 50 ms, and the socket is never closed. That is far
                        // beyond the 300 ms timeout that failures sets.
                        auto* pace = new QTimer(socket);
                        connect(pace, &QTimer::timeout, socket, [this, socket, sent = qsizetype(0)]() mutable {
                            if (sent < response.size())
                                socket->write(response.mid(sent++, 1));
                        });
                        pace->start(50);
                        return;
                    }
                    // Without trickle, the whole response goes out and the server closes the
                    // connection, as its Connection: close header says.
                    socket->write(response);
                    socket->disconnectFromHost();
                });
            }
        });
    }

    // Builds a complete HTTP/1.1 response. Any status other than 200 gets the reason phrase "Not
    // Found". Content-Length is the body's byte count. For example, page("ab") ends with
    // "Content-Length: 2\r\nConnection: close\r\n\r\nab".
    static QByteArray page(const QByteArray& body, int status = 200, const QByteArray& type = "text/plain")
    {
        return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
               "\r\nContent-Type: " + type + "; charset=utf-8\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

    // Uses the port picked by listen, so it must be read while the server is listening. The
    // refused case in failures reads it before calling close.
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/kaminor/Kaminor_V.txt").arg(serverPort())); }

private:
    // Request bytes received so far, per connection, kept until the header terminator is seen.
    QHash<QTcpSocket*, QByteArray> m_requests;
};

// The arguments of one dialog call, in the order the dialog callback receives them.
struct DialogCall {
    QString message, explanation, action, cancel, alternate;
    qint16 icon = -1;
};

// CR-separated version text: a title line, the release page, the version and one note. Its version
// equals the "v.1.0.0" these tests treat as current, so every check against it ends as up to date.
const QByteArray kCurrent = "Release Notes Kaminor\rhttp://www.example.org/kaminor/\rv.1.0.0\r-- one";

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

private:
    Fncts::RecordingSink m_sink;
    UrlCatcher m_urls;
    QList<DialogCall> m_dialogs;
    // The button index the recorded dialog returns. The tests read 1 as the action button, 2 as
    // cancel and 3 as alternate (Site Web, Fermer, Historique for a new version).
    qint16 m_answer = 1;

    // Routes the check's dialogs to the recorder instead of a real message box.
    void attach(UpdateCheck& check)
    {
        check.setDialog([this](const QString& m, const QString& e, const QString& a, const QString& c,
                               const QString& alt, qint16 icon) {
            m_dialogs << DialogCall{m, e, a, c, alt, icon};
            return m_answer;
        });
    }

    // Runs one check against the server and waits for its evaluation.
    void runCheck(UpdateCheck& check, const QUrl& url, int timeoutMs = 5000)
    {
        attach(check);
        check.setUrl(url);
        // The spy is created before the request starts, so an early emission is not missed. Its
        // wait also runs the event loop that the server and the client need.
        QSignalSpy evaluated(&check, &UpdateCheck::evaluated);
        check.SocketVerMaJ_Get();
        QVERIFY(evaluated.wait(timeoutMs));
    }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // Runs before each test, and failures also calls it by hand for each of its two passes.
    // DrapMenu true means no window holds back the report. AlertVerAjour true marks a manual
    // check; the tests set it false for an automatic one.
    void init()
    {
        m_sink = {};
        Fncts::setFeedbackSink(&m_sink);
        m_urls.urls.clear();
        m_dialogs.clear();
        m_answer = 1;
        Fncts::DrapMenu = true;
        Fncts::AlertVerAjour = true;
        Fncts::TexteVerMaJ.clear();
    }

    void cleanup()
    {
        // Drops the sink pointer, because m_sink is reset between tests, and clears any plugin
        // folder a failures row set.
        Fncts::setFeedbackSink(nullptr);
        Kaminor::Plugins::setFolder(QString());
    }

    // Notes come from the fourth line onward. Items split on "--" become lines starting with "• ",
    // joined with CR. Other lines are kept as they are. Everything from the first empty line on is
    // cut off as history.
    void evaluation_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("notes");

        // Traced: "-- first -- second" gives "• first" and "• second", joined as "• first\r•
        // second". v.2.0.0 is newer than v.1.0.0, so the outcome is NewVersion.
        const QString cr = QStringLiteral("Release Notes\rhttp://a.example/new\rv.2.0.0\r-- first -- second");
        QTest::newRow("CR endings") << cr << int(VersionVerdict::NewVersion)
                                    << QStringLiteral("• first\r• second");
        QTest::newRow("CR LF and trailing empty lines")
            << QStringLiteral("Release Notes\r\nhttp://a.example/new\r\nv.2.0.0\r\n-- first -- second\r\n\r\n\r\n")
            << int(VersionVerdict::NewVersion) << QStringLiteral("• first\r• second");
        QTest::newRow("LF and history cut off")
            << QStringLiteral("Release Notes\nhttp://a.example/new\nv.2.0.0\n-- first\n\nOlder versions\nv.0.9 -- old")
            << int(VersionVerdict::NewVersion) << QStringLiteral("• first");
        QTest::newRow("no history, several note lines")
            << QStringLiteral("Release Notes\rhttp://a.example/new\rv.2.0.0\r-- a\rplain line")
            << int(VersionVerdict::NewVersion) << QStringLiteral("• a\rplain line");
        QTest::newRow("three lines only") << QStringLiteral("Release Notes\rhttp://a.example/new\rv.2.0.0")
                                          << int(VersionVerdict::NewVersion) << QString();
        // The title, the scheme of the release page and the version's "v." prefix are compared
        // without regard to letter case.
        QTest::newRow("same version, other letter case")
            << QStringLiteral("release notes\rHTTP://a.example/\rV.1.0.0\r") << int(VersionVerdict::UpToDate)
            << QString();
        QTest::newRow("https release page")
            << QStringLiteral("Release Notes\rhttps://a.example/new\rv.1.0.0") << int(VersionVerdict::UpToDate)
            << QString();
        // Each of these breaks one of the first three lines (title, http or https address with a
        // host, "v." version), and each leads to Unreadable.
        QTest::newRow("no Release Notes") << QStringLiteral("Notes\rhttp://a.example/\rv.1.0.0")
                                          << int(VersionVerdict::Unreadable) << QString();
        QTest::newRow("line 2 not an address") << QStringLiteral("Release Notes\rftp://a.example/\rv.1.0.0")
                                               << int(VersionVerdict::Unreadable) << QString();
        QTest::newRow("no version") << QStringLiteral("Release Notes\rhttp://a.example/\r1.0.0")
                                    << int(VersionVerdict::Unreadable) << QString();
        QTest::newRow("empty page") << QString() << int(VersionVerdict::Unreadable) << QString();
    }
    void evaluation()
    {
        QFETCH(QString, content);
        QFETCH(int, outcome);
        QFETCH(QString, notes);
        // The evaluated text begins with the version file's own address and a CR, the way
        // TexteVerMaJ stores it. Every outcome must report that first line as the address.
        const VersionVerdict v = Kaminor::evaluateVersionText(QStringLiteral("http://h/V.txt\r") + content,
                                                              QStringLiteral("v.1.0.0"));
        QCOMPARE(int(v.outcome), outcome);
        QCOMPARE(v.address, QStringLiteral("http://h/V.txt"));
        if (outcome == VersionVerdict::NewVersion)
            QCOMPARE(v.notes, notes);
    }

    void errorCodeWithoutCarriageReturn()
    {
        // Text with no CR at all is read as a network error code, not as a page.
        const VersionVerdict v = Kaminor::evaluateVersionText(QStringLiteral("203"), QStringLiteral("v.1.0.0"));
        QCOMPARE(int(v.outcome), int(VersionVerdict::NetworkError));
        QCOMPARE(v.errorCode, QStringLiteral("203"));
    }

    // Only http or https with a non-empty host counts as a web address, in any letter case.
    void webAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("web");
        QTest::newRow("http") << QStringLiteral("http://a.example/p") << true;
        QTest::newRow("https") << QStringLiteral("HTTPS://a.example/p") << true;
        QTest::newRow("no host") << QStringLiteral("http://") << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    }
    void webAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, web);
        QCOMPARE(Kaminor::isWebAddress(text), web);
    }

    // The end-to-end tests' own version file stands for the deployment's only
    // on this machine's loopback interface.
    void testVersionFileOnLoopbackOnly_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("taken");
        QTest::newRow("unset") << QString() << false;
        QTest::newRow("IPv4 loopback") << QStringLiteral("http://127.0.0.1:8123/Kaminor_V.txt") << true;
        QTest::newRow("IPv6 loopback") << QStringLiteral("http://[::1]:8123/Kaminor_V.txt") << true;
        QTest::newRow("another machine") << QStringLiteral("http://versions.example.net/Kaminor_V.txt") << false;
        QTest::newRow("a name that begins like it") << QStringLiteral("http://127.0.0.1.example.net/v.txt") << false;
        QTest::newRow("another address") << QStringLiteral("http://10.0.0.1/Kaminor_V.txt") << false;
        QTest::newRow("a file") << QStringLiteral("file:///etc/passwd") << false;
        // Port 99999 is out of range, so the URL is invalid and the built-in address from
        // KaminorConfig is used.
        QTest::newRow("not an address") << QStringLiteral("http://127.0.0.1:99999/") << false;
    }
    void testVersionFileOnLoopbackOnly()
    {
        QFETCH(QString, variable);
        QFETCH(bool, taken);
        if (variable.isNull())
            qunsetenv("KAMINOR_TEST_VERSION_FILE_URL");
        else
            qputenv("KAMINOR_TEST_VERSION_FILE_URL", variable.toUtf8());
        // The variable is read when an UpdateCheck is constructed. It is unset straight away so
        // that no later test picks it up.
        const QUrl url = UpdateCheck().url();
        qunsetenv("KAMINOR_TEST_VERSION_FILE_URL");
        QCOMPARE(url, QUrl(taken ? variable : QString::fromUtf8(KaminorConfig::VersionFileUrl)));
    }

    // The third argument is the moment of the previous launch. A check is due only when checks are
    // enabled and that launch fell on an earlier day. Equal moments, as on a first run, are never
    // due.
    void automaticCheckIsDueOnLaterDayOnly()
    {
        const QDateTime today(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC);
        QVERIFY(Kaminor::autoCheckDue(true, today, today.addDays(-1)));
        QVERIFY(!Kaminor::autoCheckDue(true, today, today.addSecs(-3600))); // same day
        QVERIFY(!Kaminor::autoCheckDue(false, today, today.addDays(-1)));
        QVERIFY(!Kaminor::autoCheckDue(true, today, today)); // first run

        UpdateCheck check;
        check.setUrl(QUrl(QStringLiteral("http://127.0.0.1:1/")));
        // A check that is not due must not start and must leave AlertVerAjour at true, the manual
        // value.
        QVERIFY(!check.startAutomaticIfDue(true, today, today));
        QVERIFY(Fncts::AlertVerAjour);
    }

    // The day turns at local midnight, not at UTC midnight: launches on both
    // sides of each, in zones ahead of, near and behind UTC.
    void automaticCheckDayIsLocal_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("launch");
        QTest::addColumn<QDateTime>("today");
        QTest::addColumn<bool>("due");
        const auto utc = [](int day, int hour, int minute) {
            return QDateTime(QDate(2026, 1, day), QTime(hour, minute), Qt::UTC);
        };
        // Paris is UTC+1 in January, Auckland UTC+13, Los Angeles UTC-8.
        QTest::newRow("Paris, 22:00 then 00:30") << QByteArray("Europe/Paris") << utc(14, 21, 0) << utc(14, 23, 30)
                                                 << true;
        QTest::newRow("Paris, 00:10 then 01:20") << QByteArray("Europe/Paris") << utc(14, 23, 10) << utc(15, 0, 20)
                                                 << false;
        QTest::newRow("Auckland, 23:00 then 00:30") << QByteArray("Pacific/Auckland") << utc(14, 10, 0)
                                                    << utc(14, 11, 30) << true;
        QTest::newRow("Auckland, 12:30 then 13:30") << QByteArray("Pacific/Auckland") << utc(14, 23, 30)
                                                    << utc(15, 0, 30) << false;
        QTest::newRow("Los Angeles, 23:30 then 00:30") << QByteArray("America/Los_Angeles") << utc(15, 7, 30)
                                                       << utc(15, 8, 30) << true;
        QTest::newRow("Los Angeles, 15:30 then 16:30") << QByteArray("America/Los_Angeles") << utc(14, 23, 30)
                                                       << utc(15, 0, 30) << false;
    }
    void automaticCheckDayIsLocal()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, launch);
        QFETCH(QDateTime, today);
        QFETCH(bool, due);
        // TZ is saved before it is changed, and tzset makes the C runtime read it again. It is
        // restored before the QCOMPAREs, because a failed compare returns from the function and
        // would otherwise leave the zone set for later tests.
        const QByteArray savedTz = qgetenv("TZ");
        const bool hadTz = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", zone);
        tzset();
        // Both moments as the start-up holds them: local times.
        const bool got = Kaminor::autoCheckDue(true, today.toLocalTime(), launch.toLocalTime());
        // UTC inputs must give the same answer, so autoCheckDue has to convert to local time
        // itself.
        const bool gotFromUtc = Kaminor::autoCheckDue(true, today, launch);
        if (hadTz)
            qputenv("TZ", savedTz);
        else
            qunsetenv("TZ");
        tzset();
        QCOMPARE(got, due);
        QCOMPARE(gotFromUtc, due);
    }

    // Manual check with an upper-case page and LF endings. Answer 2 picks Historique, which opens
    // the version file URL. After the report the timer is stopped and back at 1 ms, and the
    // fetched text is cleared.
    void manualUpToDateIgnoresLetterCase()
    {
        LoopbackServer server;
        server.response = LoopbackServer::page("RELEASE NOTES\nhttp://www.example.org/\nV.1.0.0\n-- x");
        QVERIFY(server.listen(QHostAddress::LocalHost));
        UpdateCheck check;
        m_answer = 2; // Historique
        runCheck(check, server.url());

        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].message, QStringLiteral("Cette version est à jour."));
        QCOMPARE(m_dialogs[0].explanation, QStringLiteral("V.1.0.0"));
        QCOMPARE(m_dialogs[0].action, QStringLiteral("Ok"));
        QCOMPARE(m_dialogs[0].cancel, QStringLiteral("Historique"));
        QCOMPARE(m_dialogs[0].alternate, QString());
        QCOMPARE(m_dialogs[0].icon, qint16(0));
        QCOMPARE(m_sink.beeps, 0);
        QCOMPARE(m_urls.urls, QList<QUrl>{server.url()});
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(Fncts::TexteVerMaJ.isEmpty());
        QVERIFY(!check.TimerVerMaJ().isActive());
        QCOMPARE(check.TimerVerMaJ().interval(), 1);
    }

    // With no dialog set, the check shows a real QMessageBox, and the scoped responder answers it.
    // DrapMenu must be false while the box is up and true again afterwards.
    void reportGoesThroughTheMessageBox()
    {
        LoopbackServer server;
        server.response = LoopbackServer::page(kCurrent);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QString text, explanation;
        QStringList captions;
        bool drapMenuWhileUp = true;
        Fncts::ScopedDialogResponder responder([&](QMessageBox& box) {
            text = box.text();
            explanation = box.informativeText();
            for (QAbstractButton* b : box.buttons())
                captions << b->text();
            drapMenuWhileUp = Fncts::DrapMenu;
            return 1;
        });
        UpdateCheck check; // no dialog set: the program's own message box
        check.setUrl(server.url());
        QSignalSpy evaluated(&check, &UpdateCheck::evaluated);
        check.SocketVerMaJ_Get();
        QVERIFY(evaluated.wait(5000));
        QCOMPARE(text, QStringLiteral("Cette version est à jour."));
        QCOMPARE(explanation, QStringLiteral("v.1.0.0"));
        captions.sort();
        QCOMPARE(captions, (QStringList{QStringLiteral("Historique"), QStringLiteral("Ok")}));
        QVERIFY(!drapMenuWhileUp);
        QVERIFY(Fncts::DrapMenu);
    }

    // An automatic check that finds the version current stays silent and sets AlertVerAjour back
    // to true, so the next run counts as manual and shows its dialog.
    void automaticUpToDateShowsNothingThenManualDoes()
    {
        LoopbackServer server;
        server.response = LoopbackServer::page(kCurrent);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        UpdateCheck check;
        Fncts::AlertVerAjour = false;
        runCheck(check, server.url());
        QVERIFY(m_dialogs.isEmpty());
        QVERIFY(Fncts::AlertVerAjour);
        runCheck(check, server.url());
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(m_dialogs[0].message, QStringLiteral("Cette version est à jour."));
    }

    // Only the automatic run beeps. Answer 1 opens the release page from the file, 3 opens the
    // version file itself, and 2 opens nothing.
    void newVersion_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<qint16>("answer");
        QTest::addColumn<QString>("opened");
        QTest::newRow("automatic beeps, Site Web") << true << 1 << qint16(1) << QStringLiteral("https://www.example.org/v2");
        QTest::newRow("manual, Fermer") << false << 0 << qint16(2) << QString();
        QTest::newRow("manual, Historique") << false << 0 << qint16(3) << QStringLiteral("version file");
    }
    void newVersion()
    {
        QFETCH(bool, automatic);
        QFETCH(int, beeps);
        QFETCH(qint16, answer);
        QFETCH(QString, opened);
        LoopbackServer server;
        // CRLF endings. The explanation is the version followed by each note item, joined with
        // Fncts::EOL(). The "Older versions" part after the empty line is left out.
        server.response = LoopbackServer::page(
            "Release Notes\r\nhttps://www.example.org/v2\r\nv.2.0.0\r\n-- Faster -- Nicer\r\n\r\nOlder versions\r\nv.1.0.0");
        QVERIFY(server.listen(QHostAddress::LocalHost));
        UpdateCheck check;
        Fncts::AlertVerAjour = !automatic;
        m_answer = answer;
        runCheck(check, server.url());

        QCOMPARE(m_sink.beeps, beeps);
        QCOMPARE(m_dialogs.size(), 1);
        const DialogCall& d = m_dialogs[0];
        QCOMPARE(d.message, QStringLiteral("Une nouvelle mise à jour est disponible."));
        QCOMPARE(d.explanation, QStringLiteral("v.2.0.0") + Fncts::EOL() + QStringLiteral("• Faster") + Fncts::EOL() +
                                     QStringLiteral("• Nicer"));
        QCOMPARE(d.action, QStringLiteral("Site Web"));
        QCOMPARE(d.cancel, QStringLiteral("Fermer"));
        QCOMPARE(d.alternate, QStringLiteral("Historique"));
        QCOMPARE(d.icon, qint16(0));
        QVERIFY(Fncts::AlertVerAjour);
        if (opened.isEmpty())
            QVERIFY(m_urls.urls.isEmpty());
        else if (opened == QLatin1String("version file"))
            QCOMPARE(m_urls.urls, QList<QUrl>{server.url()});
        else
            QCOMPARE(m_urls.urls, QList<QUrl>{QUrl(opened)});
    }

    void siteWebOpensOnlyWebAddresses()
    {
        Fncts::TexteVerMaJ = QStringLiteral("http://h/V.txt\rRelease Notes\rhttp://\rv.9.9.9");
        UpdateCheck check;
        attach(check);
        QVERIFY(!check.VrfVerMaJ(QStringLiteral("v.1.0.0"), QStringLiteral("up"), QStringLiteral("new"),
                                 QStringLiteral("fail"), QStringLiteral("Ok"), QStringLiteral("H"),
                                 QStringLiteral("S"), QStringLiteral("F")));
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(m_urls.urls.isEmpty());
    }

    // explanation holds the expected error text. It is empty for replies that arrive but cannot be
    // used.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("malformed") << LoopbackServer::page("Hello\r\nworld\r\n") << QString();
        QTest::newRow("404 page") << LoopbackServer::page("<html><body>Not Found</body></html>", 404, "text/html")
                                  << QString();
        // The body is MaxReplyBytes plus kCurrent in size, so it is just over the limit while
        // still starting with a valid page.
        QTest::newRow("over 1 MiB") << LoopbackServer::page(kCurrent + QByteArray(UpdateCheck::MaxReplyBytes, 'x'))
                                    << QString();
        // Without Content-Length, the size limit has to hold for data as it is received, not only
        // for the declared header.
        QTest::newRow("over 1 MiB, no length")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kCurrent +
                          QByteArray(UpdateCheck::MaxReplyBytes, 'x'))
            << QString();
        QTest::newRow("refused") << QByteArray("refused") << QStringLiteral("Server Error 1");
        QTest::newRow("stall") << QByteArray("stall") << QStringLiteral("Server Error 4");
        QTest::newRow("trickle") << QByteArray("trickle") << QStringLiteral("Server Error 4");
        // The HTTP client is a library loaded at the first check.
        QTest::newRow("no client library") << QByteArray("no client") << QStringLiteral("Server Error 99");
        QTest::newRow("broken client library") << QByteArray("broken client") << QStringLiteral("Server Error 99");
    }
    void failures()
    {
        QFETCH(QByteArray, response);
        QFETCH(QString, explanation);
        // Each row runs twice, manual then automatic. init is called by hand because QtTest calls
        // it only once per row.
        for (const bool automatic : {false, true}) {
            init();
            Fncts::AlertVerAjour = !automatic;
            LoopbackServer server;
            server.stall = response == "stall";
            server.trickle = response == "trickle";
            server.response = server.trickle ? LoopbackServer::page(kCurrent) : response;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            QUrl url = server.url();
            // The port was taken while listening and is then freed, so the connection attempt is
            // refused.
            if (response == "refused")
                server.close(); // the port is free again: the connection is refused
            QTemporaryDir libraries;
            QVERIFY(libraries.isValid());
            // An empty folder gives no client library, and a file with the library's name but
            // non-library content gives a broken one. Both report Server Error 99.
            if (response.endsWith("client")) {
                if (response == "broken client") {
                    QFile broken(libraries.filePath(QStringLiteral("libkaminor_http.so")));
                    QVERIFY(broken.open(QIODevice::WriteOnly));
                    broken.write("not a library");
                }
                Kaminor::Plugins::setFolder(libraries.path());
            }
            UpdateCheck check;
            // Short timeout for the stall and trickle rows. The 250 ms floor below allows for
            // timer slack while still showing the check waited for the timeout.
            check.setTimeoutMs(300);
            QElapsedTimer clock;
            clock.start();
            runCheck(check, url);
            if (server.stall || server.trickle)
                QVERIFY(clock.elapsed() >= 250);
            QVERIFY(Fncts::AlertVerAjour);
            QVERIFY(Fncts::DrapMenu);
            // Automatic failures show nothing and do not beep. Manual ones show one error dialog
            // with icon 1, an Ok button only, and one beep.
            if (automatic) {
                QVERIFY(m_dialogs.isEmpty());
                QCOMPARE(m_sink.beeps, 0);
                continue;
            }
            QCOMPARE(m_dialogs.size(), 1);
            QCOMPARE(m_sink.beeps, 1);
            QVERIFY(m_dialogs[0].message.startsWith(QStringLiteral("Impossible de vérifier")));
            QCOMPARE(m_dialogs[0].explanation, explanation);
            QCOMPARE(m_dialogs[0].action, QStringLiteral("Ok"));
            QCOMPARE(m_dialogs[0].cancel, QString());
            QCOMPARE(m_dialogs[0].alternate, QString());
            QCOMPARE(m_dialogs[0].icon, qint16(1));
        }
    }

    // The result is stored first (resultStored), but while DrapMenu is false the report waits. The
    // timer retries every 1000 ms until the flag is true, then reports on its next tick and goes
    // back to a stopped 1 ms timer.
    void reportWaitsForIdleInterface()
    {
        LoopbackServer server;
        server.response = LoopbackServer::page(kCurrent);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        UpdateCheck check;
        attach(check);
        check.setUrl(server.url());
        QSignalSpy stored(&check, &UpdateCheck::resultStored);
        QSignalSpy evaluated(&check, &UpdateCheck::evaluated);

        // Spies on the check's own timer to count its retries.
        QSignalSpy fired(&check.TimerVerMaJ(), &QTimer::timeout);
        Fncts::DrapMenu = false; // a window is open
        check.SocketVerMaJ_Get();
        QVERIFY(stored.wait(5000));
        // The timer asks again every second, and the report waits.
        QTRY_VERIFY_WITH_TIMEOUT(fired.size() >= 2, 10000);
        QCOMPARE(evaluated.size(), 0);
        QVERIFY(check.TimerVerMaJ().isActive());
        QCOMPARE(check.TimerVerMaJ().interval(), 1000);

        // The window closed: the timer's next run reports, a second later at most.
        const qsizetype before = fired.size();
        Fncts::DrapMenu = true;
        QVERIFY(evaluated.wait(10000));
        QTRY_COMPARE(fired.size(), before + 1);
        QCOMPARE(m_dialogs.size(), 1);
        QCOMPARE(check.TimerVerMaJ().interval(), 1);
        QVERIFY(!check.TimerVerMaJ().isActive());
    }
};

// Supplies main and the application object that the event loop and the message box need.
QTEST_MAIN(TestUpdateCheck)
#include "test_updatecheck.moc"
