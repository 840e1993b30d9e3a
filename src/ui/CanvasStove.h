// The stove picture: the photo named by the reference, or a placeholder.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

namespace Kaminor {

// The reference shown while a refused combination is on screen.
inline const QString RefusedReference = QStringLiteral("# # # #");

// A placeholder: the backdrop with the text in white bold, its lines starting
// at one left edge and the block centred both ways.
QImage CreatePict(const QImage& backdrop, const QString& text);

// Where a picture of size `picture` is drawn in a canvas of size `canvas`:
// scaled to touch two opposite edges, proportions kept, centred.
QRect stoveDrawRect(QSize picture, QSize canvas);

// The photo file of a reference in the photo folder, or empty when there is
// none. The reference names a file of the folder, never a path.
QString stovePhotoFile(const QString& folder, const QString& reference);

// By how much a photo of size `picture` is reduced in its decode to be drawn at
// `drawn` device pixels: 1 (full size), 2, 4 or 8, the largest that leaves it,
// rounded down, no smaller than `drawn`.
int decodeReduction(QSize picture, QSize drawn);

class CanvasStove : public QWidget {
    Q_OBJECT
public:
    explicit CanvasStove(QWidget* parent = nullptr);

    void setPlaceholders(const QImage& picNoStove, const QImage& picNoVisual);
    // Or the backdrop and the texts they are drawn from (CreatePict) the first time
    // one is shown: a run may show neither, and the window comes up sooner.
    void setPlaceholderSource(std::function<const QImage&()> backdrop, const QString& noStoveText,
                              const QString& noVisualText);
    void setPhotoFolder(const QString& folder) { m_folder = folder; }
    QString photoFolder() const { return m_folder; }
    // What the paint reads each time: whether the start-up has completed, and the reference.
    void setSources(std::function<bool()> initProg, std::function<QString()> reference);

    // The references the next paint may well ask for (one click away). After each
    // paint, their files are handed to the system in the background so that it
    // brings them into its file cache: a photo not seen yet is then read at its
    // first paint without waiting for the disk. Nothing is decoded or kept here.
    void setNextPhotos(std::function<QStringList()> references);

    // What the last paint drew, and where.
    enum class Shown { Nothing, Photo, NoStove, NoVisual };
    Shown lastShown() const { return m_lastShown; }
    QRect lastRect() const { return m_lastRect; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& placeholder(Shown shown);
    void readAhead();

    QImage m_picNoStove;
    QImage m_picNoVisual;
    std::function<const QImage&()> m_backdrop;
    QString m_noStoveText;
    QString m_noVisualText;
    QString m_folder;
    std::function<bool()> m_initProg;
    std::function<QString()> m_reference;
    Shown m_lastShown = Shown::Nothing;
    QRect m_lastRect;
    std::function<QStringList()> m_nextPhotos;
    QString m_readAheadFor; // the reference whose neighbours were last asked for
    std::shared_ptr<std::atomic<quint64>> m_readAheadTurn; // one more at each reading ahead
};

} // namespace Kaminor
