#include "ui/Startup.h"

#include "app/Plugins.h"
#include "app/SoundOutput.h"
#include "ui/WinMain.h"

#include <QEvent>
#include <QTimer>

namespace Kaminor {
namespace {

// Waits for the window's first paint, then for the event loop to be idle.
class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(WinMain& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                // Loading the output also opens the audio system.
                if (SoundOutput* output = Plugins::soundOutput())
                    output->hasOutput();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool OpenMainWindow(WinMain& window)
{
    new AfterFirstFrame(window);
    return window.Event_Open();
}

} // namespace Kaminor
