/*
 * Runs the window's event loop with an event filter watching from inside the process, then prints
 * figures to stdout and quits. The command line picks what the filter notes: the window's first
 * paint, or a time for each event of one timer, turned into intervals when the run ends. The
 * filter goes in before the window is shown, so the first paint cannot slip past it.
 */
#include "bench/process/Probe.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

long long NowNs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// A line such as "VmRSS:   5120 kB" loses its six-character label and padding, leaving 5120; -1
// when no such line can be read.
long ResidentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

} // namespace

int TProbe::Run(QWidget* window, QObject* tickTimer, int argc, char** argv) {
  TProbe probe;
  probe.FWindow = window;
  probe.FTickTimer = tickTimer;
  if (argc >= 2 && std::strcmp(argv[1], "first-frame") == 0) {
    probe.FFirstFrame = true;
    qApp->installEventFilter(&probe);
  } else if (argc >= 3 && std::strcmp(argv[1], "run") == 0) {
    if (tickTimer)
      tickTimer->installEventFilter(&probe);
    const int seconds = std::atoi(argv[2]);
    // Capturing the local probe by reference works because exec runs inside this function.
    QTimer::singleShot(seconds * 1000, qApp, [&probe] {
      std::printf("rss_kb %ld\n", ResidentKb());
      auto& times = probe.FTickTimes;
      // Three stamps give two intervals, the fewest reported; of 200 sorted intervals, p99 is
      // index 198.
      if (times.size() > 2) {
        std::vector<double> intervals;
        for (std::size_t i = 1; i < times.size(); ++i)
          intervals.push_back((times[i] - times[i - 1]) / 1e6);
        double sum = 0;
        for (double interval : intervals)
          sum += interval;
        std::sort(intervals.begin(), intervals.end());
        std::printf("ticks %zu mean_ms %.3f p50_ms %.3f p99_ms %.3f max_ms %.3f\n", intervals.size(),
                    sum / double(intervals.size()), intervals[intervals.size() / 2],
                    intervals[intervals.size() * 99 / 100], intervals.back());
      }
      std::fflush(stdout);
      qApp->quit();
    });
  } else {
    std::fprintf(stderr, "usage: %s first-frame | run SECONDS\n", argv[0]);
    return 2;
  }
  window->show();
  return qApp->exec();
}

bool TProbe::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FTickTimer && event->type() == QEvent::Timer) {
    FTickTimes.push_back(NowNs(CLOCK_MONOTONIC));
  } else if (FFirstFrame && !FPainted && event->type() == QEvent::Paint && watched == FWindow) {
    // The frame reaches the screen when the paint pass that this event
    // begins has been flushed: a zero timer runs right after it.
    FPainted = true;
    QTimer::singleShot(0, qApp, [] {
      std::printf("first_frame_ns %lld\n", NowNs(CLOCK_REALTIME));
      std::fflush(stdout);
      qApp->quit();
    });
  }
  // False passes the event on, so the program still ticks and paints.
  return false;
}
