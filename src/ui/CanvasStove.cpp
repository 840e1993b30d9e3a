#include "ui/CanvasStove.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>

#include <fcntl.h>
#include <unistd.h>

namespace Kaminor {

namespace {
// The placeholders' text is 36 pixels high on a backdrop of the canvas's design
// width; a backdrop drawn at a higher resolution gets a proportionally larger font.
constexpr int DesignCanvasWidth = 362;
constexpr int PlaceholderFontSize = 36;

// The reference names a file of the photo folder, never a path.
bool plainName(const QString& ref)
{
    return !ref.isEmpty() && !ref.contains(QLatin1Char('/')) && !ref.contains(QLatin1Char('\\'))
           && ref != QLatin1String("..");
}

// Asks the system to bring the files into its cache, without waiting for the
// disk; stops once `current` has moved on from `turn` (a stove left behind).
void adviseWillNeed(const QStringList& paths, quint64 turn, const std::atomic<quint64>& current)
{
    for (const QString& path : paths) {
        if (current.load() != turn)
            return;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
        ::close(fd);
    }
}
} // namespace

QImage CreatePict(const QImage& backdrop, const QString& text)
{
    const int W = backdrop.width();
    const int H = backdrop.height();
    QImage pict(std::max(W, 1), std::max(H, 1), QImage::Format_ARGB32_Premultiplied);
    pict.fill(Qt::transparent);
    if (W <= 0 || H <= 0)
        return pict;

    QPainter p(&pict);
    p.drawImage(0, 0, backdrop);

    QFont font = QApplication::font();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(PlaceholderFontSize * double(W) / DesignCanvasWidth)));
    font.setPixelSize(std::max(pixelSize, PlaceholderFontSize));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.setRenderHint(QPainter::TextAntialiasing);

    // Lines end in CR, LF or CR LF.
    const QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                  .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                  .split(QLatin1Char('\n'));
    const int n = static_cast<int>(lines.size());
    const QFontMetricsF fm(font);
    int maxW = 0;
    for (const QString& line : lines)
        maxW = std::max(maxW, static_cast<int>(std::lround(fm.horizontalAdvance(line))));
    const int x = (W - maxW) / 2;
    const int lineH = static_cast<int>(std::lround(
        fm.boundingRect(QRectF(0, 0, 10.0 * W, 1e6), Qt::AlignLeft | Qt::AlignTop, lines.value(0)).height()));
    const int y = static_cast<int>((H - n * lineH) / 2.0 + 0.7 * lineH);
    for (int i = 0; i < n; ++i)
        p.drawText(QPointF(x, y + i * lineH), lines.at(i));
    return pict;
}

QString stovePhotoFile(const QString& folder, const QString& reference)
{
    const QString path = QDir(folder).filePath(reference + QLatin1String(".jpg"));
    return plainName(reference) && QFileInfo(path).isFile() ? path : QString();
}

int decodeReduction(QSize picture, QSize drawn)
{
    int reduction = 1;
    while (reduction < 8 && picture.width() / (2 * reduction) >= std::max(drawn.width(), 1)
           && picture.height() / (2 * reduction) >= std::max(drawn.height(), 1))
        reduction *= 2;
    return reduction;
}

QRect stoveDrawRect(QSize picture, QSize canvas)
{
    if (picture.width() <= 0 || picture.height() <= 0 || canvas.isEmpty())
        return QRect();
    const double s = std::min(double(canvas.width()) / picture.width(), double(canvas.height()) / picture.height());
    const int dw = static_cast<int>(std::lround(s * picture.width()));
    const int dh = static_cast<int>(std::lround(s * picture.height()));
    return QRect((canvas.width() - dw) / 2, (canvas.height() - dh) / 2, dw, dh);
}

CanvasStove::CanvasStove(QWidget* parent)
    : QWidget(parent)
    , m_readAheadTurn(std::make_shared<std::atomic<quint64>>(0))
{
}

void CanvasStove::setNextPhotos(std::function<QStringList()> references)
{
    m_nextPhotos = std::move(references);
}

void CanvasStove::readAhead()
{
    if (!m_nextPhotos)
        return;
    QStringList paths;
    const QDir folder(m_folder);
    for (const QString& ref : m_nextPhotos())
        if (plainName(ref))
            paths << folder.filePath(ref + QLatin1String(".jpg"));
    // On the threads Qt already keeps for drawing pictures: a few system calls
    // need no thread of their own. What was asked for a stove left behind is dropped.
    const quint64 turn = ++*m_readAheadTurn;
    QThreadPool::globalInstance()->start(
        [paths, turn, current = m_readAheadTurn] { adviseWillNeed(paths, turn, *current); });
}

void CanvasStove::setPlaceholders(const QImage& picNoStove, const QImage& picNoVisual)
{
    m_picNoStove = picNoStove;
    m_picNoVisual = picNoVisual;
    m_backdrop = nullptr;
}

void CanvasStove::setPlaceholderSource(std::function<const QImage&()> backdrop, const QString& noStoveText,
                                       const QString& noVisualText)
{
    m_picNoStove = QImage();
    m_picNoVisual = QImage();
    m_backdrop = std::move(backdrop);
    m_noStoveText = noStoveText;
    m_noVisualText = noVisualText;
}

const QImage& CanvasStove::placeholder(Shown shown)
{
    QImage& pict = shown == Shown::NoStove ? m_picNoStove : m_picNoVisual;
    if (pict.isNull() && m_backdrop)
        pict = CreatePict(m_backdrop(), shown == Shown::NoStove ? m_noStoveText : m_noVisualText);
    return pict;
}

void CanvasStove::setSources(std::function<bool()> initProg, std::function<QString()> reference)
{
    m_initProg = std::move(initProg);
    m_reference = std::move(reference);
}

void CanvasStove::paintEvent(QPaintEvent*)
{
    m_lastShown = Shown::Nothing;
    m_lastRect = QRect();
    if (!m_initProg || !m_initProg())
        return;

    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal dpr = devicePixelRatioF();
    const QString ref = m_reference ? m_reference() : QString();

    if (ref == RefusedReference) {
        m_lastShown = Shown::NoStove;
    } else {
        m_lastShown = Shown::NoVisual;
        const QString path = stovePhotoFile(m_folder, ref);
        // Once this paint is done, the photos one click away are read ahead.
        if (m_nextPhotos && ref != m_readAheadFor) {
            m_readAheadFor = ref;
            QTimer::singleShot(0, this, &CanvasStove::readAhead);
        }
        if (!path.isEmpty()) {
            // Read anew and decoded at every paint; nothing of it is kept.
            QImageReader reader(path);
            const QSize full = reader.size();
            const QRect r = stoveDrawRect(full, size());
            if (r.isValid()) {
                // Decoded in full, or at a half, a quarter or an eighth when that
                // is still no smaller than the drawn size in device pixels, and
                // the painter scales the rest of the way. Measured at this
                // window's sizes (the photo drawn at 50 to 93 %): a decode at any
                // other scale costs two to four times a full decode, and a smooth scale of the
                // decoded photo before drawing costs about as much as the decode.
                // A reduced decode is asked for on a photo cut to a multiple of
                // the reduction (less than one drawn pixel), so that the decoder's
                // output is used as it comes, without a scaling pass of its own.
                const QSize pixels = (QSizeF(r.size()) * dpr).toSize();
                if (const int k = decodeReduction(full, pixels); k > 1) {
                    reader.setClipRect(QRect(0, 0, full.width() / k * k, full.height() / k * k));
                    reader.setScaledSize(QSize(full.width() / k, full.height() / k));
                }
                const QImage photo = reader.read();
                if (!photo.isNull()) {
                    p.drawImage(QRectF(r), photo);
                    m_lastShown = Shown::Photo;
                    m_lastRect = r;
                    return;
                }
            }
        }
    }

    const QImage& pict = placeholder(m_lastShown);
    const QRect r = stoveDrawRect(pict.size(), size());
    if (r.isValid()) {
        p.drawImage(QRectF(r), pict);
        m_lastRect = r;
    }
}

} // namespace Kaminor
