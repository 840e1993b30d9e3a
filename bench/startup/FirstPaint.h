// The start-up benchmark's watch: the program quits right after the first paint
// of the main window that shows the stove photo.
#pragma once

#include <QString>

namespace Kaminor {
class WinMain;
}

namespace KaminorBench {

// Watches the window's picture. Once a repaint that drew the photo has been
// completed and the sound output has been loaded after it, prints one
// "FIRSTPAINT ..." line on stdout (see Report.h) and leaves the event loop with
// 0; a first paint without the photo exits with 3. With a description file,
// the window's description (describeWindow) is written there first.
void quitAfterFirstPaint(Kaminor::WinMain& window, const QString& descriptionFile = QString());

} // namespace KaminorBench
