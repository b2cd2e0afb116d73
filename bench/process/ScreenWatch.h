#pragma once

// What a user sees of a program, read from the X server rather than from the
// program: when its window is mapped, when its first pixels change, and when
// each later frame reaches the screen. A plain X client with the DAMAGE
// extension, started before the program it watches.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <map>
#include <vector>

#include <sys/types.h>

class TScreenWatch {
public:
  TScreenWatch() = default;
  ~TScreenWatch();
  TScreenWatch(const TScreenWatch&) = delete;
  TScreenWatch& operator=(const TScreenWatch&) = delete;

  // False without a display or without the DAMAGE extension.
  bool Open();

  // Forgets every event so far: the next program starts from a clean slate.
  void Drain();

  struct TFirstFrame {
    long long MappedNs = -1;      // CLOCK_MONOTONIC, -1 when it never came
    long long FirstPixelsNs = -1; // the first drawing into the mapped window
    Window Target = 0;
  };
  // Waits until a top-level window of each process is mapped and drawn into;
  // the windows of several processes are set side by side as they map.
  std::map<pid_t, TFirstFrame> WaitFirstFrames(const std::vector<pid_t>& pids, int timeoutMs);
  TFirstFrame WaitFirstFrame(pid_t pid, int timeoutMs) { return WaitFirstFrames({pid}, timeoutMs)[pid]; }

  // The times at which each window's contents changed during a span; drawing
  // that lands within a few milliseconds counts as one frame.
  std::map<Window, std::vector<long long>> Frames(const std::vector<Window>& targets, int spanMs);

private:
  struct TSeen {
    long long Ns;
    XEvent Event;
  };
  bool Next(TSeen& seen, long long deadlineNs);
  pid_t PidOf(Window window);

  Display* FDisplay = nullptr;
  int FDamageEvent = 0;
  Atom FPidAtom = 0;
  std::map<Window, Damage> FDamages;
};

long long MonotonicNs();
