// The start-up benchmark's program: the application's own start-up, with a watch
// on the window that quits after the first frame that shows the stove photo.
//   kaminor [--describe <file>]   also writes the window's description there
#include "FirstPaint.h"

#include "app/App.h"
#include "app/SingleCopy.h"
#include "prefs/PrefsFile.h"
#include "ui/Startup.h"
#include "ui/WinMain.h"

#include <algorithm>

int main(int argc, char* argv[])
{
    Kaminor::App app(argc, argv);
    // The benchmark's own option is not the program's.
    QStringList args = app.arguments();
    QString descriptionFile;
    if (const qsizetype describe = args.indexOf(QStringLiteral("--describe")); describe > 0) {
        descriptionFile = args.value(describe + 1);
        args.remove(describe, std::min<qsizetype>(2, args.size() - describe));
    }
    Kaminor::SingleCopy copy(
        Kaminor::prefsFilePath(Kaminor::WinMain::preferencesFolder(Kaminor::WinMain::defaultFolders())));
    if (const std::optional<int> ended = Kaminor::HandToRunningCopy(copy, Kaminor::startRequest(args)))
        return *ended;
    Kaminor::WinMain window(app);
    KaminorBench::quitAfterFirstPaint(window, descriptionFile);
    if (!Kaminor::OpenMainWindow(window))
        return 1;
    return app.exec();
}
