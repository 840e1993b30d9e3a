// The program's start: the main window first, everything else after it.
#pragma once

namespace Kaminor {

class WinMain;

// Opens the main window (WinMain::Event_Open) and, once its first frame has been
// painted and the event loop is idle, gives the application its icon and loads
// the sound output, so that the first click's sound is ready when it comes.
// Returns whether the window opened.
bool OpenMainWindow(WinMain& window);

} // namespace Kaminor
