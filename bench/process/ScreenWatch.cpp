#include "bench/process/ScreenWatch.h"

#include <X11/Xatom.h>

#include <poll.h>
#include <time.h>

namespace {

// Windows watched side by side are set this far apart, so that none covers
// another: the server reports no drawing into a covered part.
constexpr int SpreadPx = 420;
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

std::map<pid_t, TScreenWatch::TFirstFrame> TScreenWatch::WaitFirstFrames(const std::vector<pid_t>& pids,
                                                                         int timeoutMs) {
  std::map<pid_t, TFirstFrame> frames;
  std::map<Window, pid_t> owners;
  for (pid_t pid : pids)
    frames[pid] = {};
  std::size_t drawn = 0;
  const long long deadline = MonotonicNs() + timeoutMs * 1'000'000LL;
  TSeen seen;
  while (drawn < pids.size() && Next(seen, deadline)) {
    if (seen.Event.type == MapNotify) {
      const Window window = seen.Event.xmap.window;
      const auto found = frames.find(PidOf(window));
      if (found != frames.end() && found->second.Target == 0) {
        found->second.Target = window;
        found->second.MappedNs = seen.Ns;
        if (pids.size() > 1) {
          XMoveWindow(FDisplay, window, SpreadPx * int(owners.size()), 0);
          XFlush(FDisplay);
        }
        owners[window] = found->first;
      }
    } else if (seen.Event.type == FDamageEvent + XDamageNotify) {
      const auto owner = owners.find(reinterpret_cast<XDamageNotifyEvent&>(seen.Event).drawable);
      if (owner != owners.end() && frames[owner->second].FirstPixelsNs < 0) {
        frames[owner->second].FirstPixelsNs = seen.Ns;
        ++drawn;
      }
    }
  }
  return frames;
}

std::map<Window, std::vector<long long>> TScreenWatch::Frames(const std::vector<Window>& targets,
                                                              int spanMs) {
  std::map<Window, std::vector<long long>> frames;
  for (Window target : targets)
    frames[target] = {};
  const long long deadline = MonotonicNs() + spanMs * 1'000'000LL;
  TSeen seen;
  while (Next(seen, deadline)) {
    if (seen.Event.type != FDamageEvent + XDamageNotify)
      continue;
    const auto found = frames.find(reinterpret_cast<XDamageNotifyEvent&>(seen.Event).drawable);
    if (found == frames.end())
      continue;
    std::vector<long long>& times = found->second;
    if (times.empty() || seen.Ns - times.back() > SameFrameNs)
      times.push_back(seen.Ns);
  }
  return frames;
}
