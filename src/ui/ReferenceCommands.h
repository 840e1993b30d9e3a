// A stove opened from its photo reference: the File menu's command, a reference
// given on the command line or through a "kaminor:" link, and the requests that
// later starts hand over to the copy that runs.
#pragma once

#include "app/SingleCopy.h"
#include "core/PhotoReference.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace Kaminor {

class WinMain;

// The File menu's "Ouvrir une référence…"; nothing while DrapMenu is false.
void FichierOuvRef(WinMain& window);

// References from outside: the start's own, and those of later starts. Each is
// opened once the window is idle (no refusal shown, no modal window up), the
// last one given winning; a wrong one is reported and changes nothing.
class ReferenceRequests : public QObject {
public:
    ReferenceRequests(WinMain& window, SingleCopy& copy, const QString& startReference);
    ~ReferenceRequests() override;

    void open(const QString& text);
    // A later start: the window comes forward, then its reference opens.
    void handOver(const StartRequest& request);

private:
    void openWhenIdle();

    WinMain& m_window;
    SingleCopy& m_copy;
    QString m_pending;
    QTimer m_retry;
};

} // namespace Kaminor
