#include "bench/process/ScreenWatch.h"

#include <X11/Xatom.h>

#include <poll.h>
#include <time.h>

namespace {

// Frames closer than this are one frame drawn in several pieces.
constexpr long long SameFrameNs = 4'000'000;

// A window may be gone by the time a request about it arrives: that is no
// error for a watcher.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

} // namespace

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

TScreenWatch::~TScreenWatch() {
  if (FDisplay)
    XCloseDisplay(FDisplay);
}

bool TScreenWatch::Open() {
  FDisplay = XOpenDisplay(nullptr);
  if (!FDisplay)
    return false;
  XSetErrorHandler(IgnoreError);
  int errorBase = 0;
  if (!XDamageQueryExtension(FDisplay, &FDamageEvent, &errorBase))
    return false;
  int major = 1, minor = 1;
  XDamageQueryVersion(FDisplay, &major, &minor);
  FPidAtom = XInternAtom(FDisplay, "_NET_WM_PID", False);
  XSelectInput(FDisplay, DefaultRootWindow(FDisplay), SubstructureNotifyMask);
  XSync(FDisplay, False);
  return true;
}

void TScreenWatch::Drain() {
  XSync(FDisplay, False);
  TSeen seen;
  while (XPending(FDisplay) > 0)
    Next(seen, 0);
}

// The next event, stamped when it arrives, or false at the deadline. Every
// new top-level window is watched for damage from its creation, before the
// program can draw into it, and every damage report is answered, even one
// that is thrown away, or the window would report no more.
bool TScreenWatch::Next(TSeen& seen, long long deadlineNs) {
  while (XPending(FDisplay) == 0) {
    const long long left = deadlineNs - MonotonicNs();
    if (left <= 0)
      return false;
    pollfd connection{ConnectionNumber(FDisplay), POLLIN, 0};
    poll(&connection, 1, int(left / 1'000'000) + 1);
  }
  XNextEvent(FDisplay, &seen.Event);
  seen.Ns = MonotonicNs();
  if (seen.Event.type == CreateNotify) {
    const Window window = seen.Event.xcreatewindow.window;
    FDamages[window] = XDamageCreate(FDisplay, window, XDamageReportNonEmpty);
    XFlush(FDisplay);
  } else if (seen.Event.type == DestroyNotify) {
    FDamages.erase(seen.Event.xdestroywindow.window);
  } else if (seen.Event.type == FDamageEvent + XDamageNotify) {
    // Clear what was reported, so that the next drawing reports again.
    XDamageSubtract(FDisplay, reinterpret_cast<XDamageNotifyEvent&>(seen.Event).damage, None, None);
    XFlush(FDisplay);
  }
  return true;
}

pid_t TScreenWatch::PidOf(Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t pid = -1;
  if (XGetWindowProperty(FDisplay, window, FPidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    if (format == 32 && count == 1)
      pid = pid_t(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

TScreenWatch::TFirstFrame TScreenWatch::WaitFirstFrame(pid_t pid, int timeoutMs) {
  TFirstFrame frame;
  const long long deadline = MonotonicNs() + timeoutMs * 1'000'000LL;
  TSeen seen;
  while (Next(seen, deadline)) {
    if (seen.Event.type == MapNotify && frame.Target == 0 && PidOf(seen.Event.xmap.window) == pid) {
      frame.Target = seen.Event.xmap.window;
      frame.MappedNs = seen.Ns;
    } else if (seen.Event.type == FDamageEvent + XDamageNotify && frame.Target != 0 &&
               reinterpret_cast<XDamageNotifyEvent&>(seen.Event).drawable == frame.Target) {
      frame.FirstPixelsNs = seen.Ns;
      return frame;
    }
  }
  return frame;
}

std::vector<long long> TScreenWatch::Frames(Window target, int spanMs) {
  std::vector<long long> frames;
  const long long deadline = MonotonicNs() + spanMs * 1'000'000LL;
  TSeen seen;
  while (Next(seen, deadline)) {
    if (seen.Event.type != FDamageEvent + XDamageNotify ||
        reinterpret_cast<XDamageNotifyEvent&>(seen.Event).drawable != target)
      continue;
    if (frames.empty() || seen.Ns - frames.back() > SameFrameNs)
      frames.push_back(seen.Ns);
  }
  return frames;
}
