#include "Report.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <cstdio>
#include <cstring>
#include <ctime>

namespace KaminorBench {

long long monotonicNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void markFirstFrame()
{
    CALLGRIND_DUMP_STATS_AT("first frame");
}

long long peakRssKb()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::atoll(line + 6);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

void printFirstPaint(long long monotonic, long long peakAtFrameKb, QSize window, QRect drawn, const QString& photo)
{
    std::printf("FIRSTPAINT %lld %lld %lld %dx%d %d,%d,%d,%d %s\n", monotonic, peakAtFrameKb, peakRssKb(),
                window.width(), window.height(), drawn.x(), drawn.y(), drawn.width(), drawn.height(),
                photo.toLocal8Bit().constData());
    std::fflush(stdout);
}

namespace {

// The first class of Qt's own among the widget's classes.
QString qtClass(const QObject& object)
{
    const QMetaObject* m = object.metaObject();
    while (m->superClass() && !QByteArray(m->className()).startsWith('Q'))
        m = m->superClass();
    return QLatin1String(m->className());
}

QString shown(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

QString textOf(const QWidget& w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(&w))
        return l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(&w))
        return e->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title();
    return QString();
}

QString itemsOf(const QWidget& w)
{
    QStringList items;
    for (const QAction* a : w.actions()) {
        if (a->isSeparator())
            items << QStringLiteral("-");
        else
            items << shown(a->text()) + QLatin1Char('[') + a->shortcut().toString() + QLatin1Char(']');
    }
    return items.join(QLatin1Char(','));
}

} // namespace

QStringList describeWindow(const QWidget& window)
{
    QStringList lines;
    lines << QStringLiteral("(window) title=%1 size=%2x%3")
                 .arg(window.windowTitle())
                 .arg(window.width())
                 .arg(window.height());
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString line = name + QLatin1Char(' ') + qtClass(*w);
        if (const auto* menu = qobject_cast<const QMenu*>(w)) {
            // A menu shows when it is opened: its title and items are what it is.
            lines << line + QStringLiteral(" title=") + shown(menu->title()) + QStringLiteral(" items=") + itemsOf(*w);
            continue;
        }
        if (qobject_cast<const QMenuBar*>(w))
            line += QStringLiteral(" items=") + itemsOf(*w);
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        const bool visible = w->isVisibleTo(&window);
        line += QStringLiteral(" at=%1,%2,%3x%4 %5").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                    .arg(visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
        // What a hidden control holds is never drawn.
        if (visible) {
            line += QStringLiteral(" text=\"%1\" tip=\"%2\" font=%3/%4/%5")
                        .arg(shown(textOf(*w)), shown(w->toolTip()), w->font().family())
                        .arg(w->font().pointSizeF())
                        .arg(w->font().weight());
            if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isChecked())
                line += QStringLiteral(" checked");
        }
        lines << line;
    }
    lines.sort();
    return lines;
}

bool writeDescription(const QWidget& window, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(describeWindow(window).join(QLatin1Char('\n')).toUtf8() + '\n') > 0;
}

} // namespace KaminorBench
