// A program killed at random moments of its work, again and again, and what
// it left looked at after each kill: the harness of the tests that show a
// save interrupted at any moment leaves the old state or the new one, whole.
#pragma once

#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>
#include <QThread>

namespace KilledProcess {

struct Plan {
    int runs = 300;
    int maxDelayUs = 20000; // kills fall up to this long after the program said it starts
    quint32 seed = 1211;
};

// Starts the program `plan.runs` times. Each time it waits for the program's
// first line (printed just before its work starts), lets it work for a random
// delay and kills it; a program that ended by itself fails the test, with
// what it wrote on its standard error. Then check(where) looks at what the
// kill left, with QVERIFY and its kin; `where` names the run for messages.
// False once the test has failed.
template <typename Check>
bool killAtRandomMoments(const QString& program, const QStringList& arguments, const Plan& plan, Check check)
{
    QRandomGenerator rng(plan.seed);
    for (int run = 0; run < plan.runs; ++run) {
        const int delayUs = int(rng.bounded(plan.maxDelayUs));
        const QString where =
            QStringLiteral("seed %1, run %2, kill after %3 us").arg(plan.seed).arg(run).arg(delayUs);
        const auto killOnce = [&] {
            QProcess saver;
            saver.start(program, arguments);
            QVERIFY2(saver.waitForStarted(10000), qPrintable(where + QStringLiteral(": ") + saver.errorString()));
            QVERIFY2(saver.waitForReadyRead(10000), qPrintable(where + QStringLiteral(": the saver did not start")));
            QThread::usleep(ulong(delayUs));
            saver.kill();
            QVERIFY2(saver.waitForFinished(10000), qPrintable(where));
            // A saver that stopped by itself could not save.
            QVERIFY2(saver.exitStatus() == QProcess::CrashExit,
                     qPrintable(where + QStringLiteral(": ")
                                + QString::fromLocal8Bit(saver.readAllStandardError())));
        };
        killOnce();
        if (QTest::currentTestFailed())
            return false;
        check(where);
        if (QTest::currentTestFailed())
            return false;
    }
    return true;
}

} // namespace KilledProcess
