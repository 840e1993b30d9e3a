#include "ui/Startup.h"

#include "app/Fncts.h"
#include "app/Plugins.h"
#include "app/SoundOutput.h"
#include "ui/WinMain.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

namespace Kaminor {
namespace {

// Waits for the window's first paint, then for the event loop to be idle: a
// timer of no delay fires once the events already waiting have been handled.
class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(WinMain& window)
        : QObject(&window)
    {
        m_idle.setSingleShot(true);
        m_idle.setInterval(0);
        connect(&m_idle, &QTimer::timeout, this, [this] {
            // The icon of the window's frame and of the task bar, which the
            // window manager shows a moment later; the desktop entry names it too.
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Fncts::IconApp_128())));
            // Loading the output also opens the audio system.
            if (SoundOutput* output = Plugins::soundOutput())
                output->hasOutput();
            deleteLater();
        });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            m_idle.start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer m_idle;
};

} // namespace

bool OpenMainWindow(WinMain& window)
{
    new AfterFirstFrame(window);
    return window.Event_Open();
}

} // namespace Kaminor
