// The start-up benchmark's program: the application's own start-up, with a watch
// on the window that quits after the first frame that shows the stove photo.
#include "FirstPaint.h"

#include "app/App.h"
#include "app/SingleCopy.h"
#include "prefs/PrefsFile.h"
#include "ui/Startup.h"
#include "ui/WinMain.h"

int main(int argc, char* argv[])
{
    Kaminor::App app(argc, argv);
    Kaminor::SingleCopy copy(
        Kaminor::prefsFilePath(Kaminor::WinMain::preferencesFolder(Kaminor::WinMain::defaultFolders())));
    if (const std::optional<int> ended = Kaminor::HandToRunningCopy(copy, Kaminor::startRequest(app.arguments())))
        return *ended;
    Kaminor::WinMain window(app);
    KaminorBench::quitAfterFirstPaint(window);
    if (!Kaminor::OpenMainWindow(window))
        return 1;
    return app.exec();
}
