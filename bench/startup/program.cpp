// The start-up benchmark's program: the application's own start-up, with a watch
// on the window that quits after the first frame that shows the stove photo.
//   kaminor [--describe <file>]   also writes the window's description there
#include "FirstPaint.h"

#include "app/App.h"
#include "ui/Startup.h"
#include "ui/WinMain.h"

int main(int argc, char* argv[])
{
    Kaminor::App app(argc, argv);
    Kaminor::WinMain window(app);
    const QStringList args = app.arguments();
    const qsizetype describe = args.indexOf(QStringLiteral("--describe"));
    KaminorBench::quitAfterFirstPaint(window, describe > 0 ? args.value(describe + 1) : QString());
    if (!Kaminor::OpenMainWindow(window))
        return 1;
    return app.exec();
}
