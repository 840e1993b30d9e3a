// What the start-up programs print once their first frame is painted:
//   FIRSTPAINT <monotonic ns> <peak RSS kB at that frame> <peak RSS kB once settled> <window w>x<h> <x>,<y>,<w>,<h> <photo path>
// The rectangle is where the photo was drawn, in the window's coordinates; the
// path takes the rest of the line. "Once settled" is after the libraries the
// program loads once its window is up; the programs that load none give the
// peak at the frame again.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace KaminorBench {

// CLOCK_MONOTONIC now, in nanoseconds: the runner reads the same clock before it
// starts the process.
long long monotonicNs();

// Called at the end of the first frame, once its time is read. Under valgrind's
// callgrind it closes the first part of the profile there, so that the
// instructions up to the first frame can be told from what follows; otherwise
// it does nothing.
void markFirstFrame();

// The process's peak resident size so far (VmHWM), in kB; -1 when unknown.
long long peakRssKb();

void printFirstPaint(long long monotonic, long long peakAtFrameKb, QSize window, QRect drawn, const QString& photo);

// The window as a user meets it, one line per named widget, sorted: its Qt
// class, place in the window, whether it shows, its text, help tag and font;
// menus list their items and shortcuts. Access-key marks are left out.
QStringList describeWindow(const QWidget& window);

// Writes describeWindow() to the file; false when it cannot.
bool writeDescription(const QWidget& window, const QString& path);

} // namespace KaminorBench
