// Becomes the running copy for the preferences file given, says so, and serves
// until it is killed: test_singlecopy kills it to leave a stale socket behind.
#include "app/SingleCopy.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Kaminor::SingleCopy copy(QString::fromLocal8Bit(argv[1]));
    if (copy.claim({}) != Kaminor::SingleCopy::Outcome::Running || !copy.listening())
        return 1;
    std::printf("running\n");
    std::fflush(stdout);
    return app.exec();
}
