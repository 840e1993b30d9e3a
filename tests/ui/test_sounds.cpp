// The sounds as a sound server hears them: a server of the test's own, with a
// silent output, receives what the program plays. Without the server or its
// client (pulseaudio, pactl) the test is skipped, and fails under
// KAMINOR_REQUIRE_TOOLS=1.
#include "WindowFixture.h"

#include "app/App.h"
#include "app/Fncts.h"
#include "app/Plugins.h"
#include "app/SoundOutput.h"
#include "core/FnctsState.h"
#include "core/Rules.h"
#include "text/Feedback.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace KaminorTest;
using Kaminor::SoundClip;

namespace {

// A sound server on a socket of its own, playing into a sink that makes no sound.
// Left behind by a test that was killed, it ends by itself 20 s after its last client.
class SoundServer {
public:
    ~SoundServer() { stop(); }

    // Empty when it runs; otherwise why not.
    QString start()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("run")));
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=20"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                        QStringLiteral("-L"), QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket()});
        if (!m_server.waitForStarted(5000))
            return QStringLiteral("pulseaudio did not start: ") + m_server.errorString();
        const QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired()) {
            if (m_server.state() != QProcess::Running)
                return QStringLiteral("pulseaudio ended at its start");
            QString out;
            if (pactl({QStringLiteral("info")}, out))
                return QString();
            QTest::qWait(100);
        }
        return QStringLiteral("pulseaudio does not answer");
    }

    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }

    QString address() const { return QStringLiteral("unix:") + socket(); }

    // The files the server is playing now, one entry per stream.
    QStringList playingFiles() const
    {
        QString out;
        if (!pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}, out))
            return {QStringLiteral("(pactl failed)")};
        QStringList files;
        static const QRegularExpression file(QStringLiteral("media\\.filename = \"([^\"]*)\""));
        for (auto it = file.globalMatch(out); it.hasNext();)
            files << it.next().captured(1);
        return files;
    }

private:
    QString socket() const { return m_dir.filePath(QStringLiteral("native")); }

    bool pactl(const QStringList& args, QString& out) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), address());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("pactl"), args);
        if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return false;
        out = QString::fromUtf8(p.readAllStandardOutput());
        return true;
    }

    QTemporaryDir m_dir;
    QProcess m_server;
};

QString resourcesMade()
{
    return qEnvironmentVariable("KAMINOR_SHARE_DIR") + QStringLiteral("/Resources");
}

} // namespace

class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"pulseaudio", "pactl"}) {
            if (!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                continue;
            const QString why = QLatin1String(tool) + QStringLiteral(" is missing (scripts/setup.sh --test installs it)");
            if (qEnvironmentVariable("KAMINOR_REQUIRE_TOOLS") == QLatin1String("1"))
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        const QString failed = m_server.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // Before the sound output is loaded: it connects to this server only.
        qputenv("PULSE_SERVER", m_server.address().toUtf8());
        Fncts::setResourcesFolder(resourcesMade());
        Kaminor::SoundOutput* output = Kaminor::Plugins::soundOutput();
        QVERIFY(output);
        QVERIFY(output->hasOutput());
    }
    void cleanupTestCase() { m_server.stop(); }
    void init() { Fncts::DrapMenu = false; } // as at the program's start
    void cleanup()
    {
        // Nothing left playing for the next case.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.playingFiles().isEmpty(), 15000);
    }

    // The server receives the sound, and the sound ends by itself.
    void plays()
    {
        SoundClip* zoum = Fncts::Zoum();
        QCOMPARE(zoum->state(), SoundClip::State::Ready);
        QCOMPARE(Fncts::PlayT(zoum), zoum);
        QVERIFY(zoum->isPlaying());
        // The silent output lets a sound end a second or so after its last
        // sample: long enough to be seen on the server. The sound is started
        // on the output's own thread, a moment later.
        QTRY_COMPARE(m_server.playingFiles(), QStringList{zoum->file()});
        QTRY_VERIFY_WITH_TIMEOUT(!zoum->isPlaying(), 15000);
        QVERIFY(m_server.playingFiles().isEmpty());
        // And again, once it has ended: the sound itself, no copy.
        QCOMPARE(Fncts::PlayT(zoum), zoum);
        QTRY_VERIFY_WITH_TIMEOUT(!zoum->isPlaying(), 15000);
        QVERIFY(zoum->children().isEmpty());
    }

    // A sound asked for again while it plays: a copy plays over it, the first
    // is not cut off, and the copy goes once it has ended.
    void playingSoundNotCut()
    {
        SoundClip* zoum = Fncts::Zoum();
        QCOMPARE(Fncts::PlayT(zoum), zoum);
        SoundClip* copy = Fncts::PlayT(zoum);
        QVERIFY(copy);
        QVERIFY(copy != zoum);
        QCOMPARE(copy->parent(), zoum);
        QCOMPARE(copy->file(), zoum->file());
        QVERIFY(copy->isPlaying());
        QVERIFY(zoum->isPlaying());
        QTRY_COMPARE(m_server.playingFiles(), (QStringList{zoum->file(), zoum->file()}));
        const QPointer<SoundClip> copyGuard(copy);
        QTRY_VERIFY_WITH_TIMEOUT(copyGuard.isNull(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!zoum->isPlaying(), 15000);
    }

    // A click on an option of the real window plays "Bop" with sound effects
    // on, and nothing at all with them off.
    void optionClickFollowsSfx_data()
    {
        QTest::addColumn<bool>("sfx");
        QTest::newRow("sound effects on") << true;
        QTest::newRow("sound effects off") << false;
    }
    void optionClickFollowsSfx()
    {
        QFETCH(bool, sfx);
        WindowFixture s;
        Kaminor::Prefs prefs;
        prefs.Sfx = sfx;
        Fncts::RecordingSink sink;
        Fncts::setFeedbackSink(&sink);
        auto w = s.openReturningUser(prefs, Kaminor::firstRunSelection());
        QVERIFY(w);
        SoundClip* bop = Fncts::Bop();
        QVERIFY(!bop->isPlaying());

        clickOption(*w, Group::Body, 1);
        QCOMPARE(named<QLineEdit>(*w, "TextFieldRef")->text().left(2), QStringLiteral("TS"));
        QCOMPARE(bop->isPlaying() || !bop->children().isEmpty(), sfx);
        if (!sfx) {
            // Nothing reaches the server, now or once the click's events are
            // handled: a sound played next, through the same output, arrives alone.
            QVERIFY(m_server.playingFiles().isEmpty());
            QCoreApplication::processEvents();
            SoundClip* zoum = Fncts::Zoum();
            QTRY_COMPARE(zoum->state(), SoundClip::State::Ready);
            QCOMPARE(Fncts::PlayT(zoum), zoum);
            // Sounds start in the order they are asked for: a Bop would be
            // on the server before this one.
            QTRY_COMPARE(m_server.playingFiles(), QStringList{zoum->file()});
        }
        QTRY_VERIFY_WITH_TIMEOUT(!bop->isPlaying() && bop->children().isEmpty(), 15000);
        Fncts::setFeedbackSink(nullptr);
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join(QLatin1Char('|'))));
    }

    // The sound server goes away while the program runs: the sounds asked for
    // end instead of staying "playing" with copies piling up under them, and
    // once a server is back, they are heard again.
    void serverGoneAndBack()
    {
        SoundClip* zoum = Fncts::Zoum();
        QTRY_VERIFY_WITH_TIMEOUT(!zoum->isPlaying(), 15000);
        m_server.stop();
        for (int i = 0; i < 5; ++i)
            Fncts::PlayT(zoum);
        QTRY_VERIFY_WITH_TIMEOUT(!zoum->isPlaying() && zoum->children().isEmpty(), 5000);
        QCOMPARE(zoum->state(), SoundClip::State::Ready); // the file itself is fine

        const QString failed = m_server.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The output tries again a little later, without holding the window up.
        QTRY_VERIFY_WITH_TIMEOUT(Fncts::PlayT(zoum), 20000);
        QTRY_VERIFY(m_server.playingFiles().contains(zoum->file()));
    }

private:
    SoundServer m_server;
};

int main(int argc, char* argv[])
{
    Kaminor::App app(argc, argv);
    TestSounds test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_sounds.moc"
