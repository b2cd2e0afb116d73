#include "app/Platform.h"

#include <cstdio>
#include <windows.h>

// Qt's Windows platform is the only one; no compositor draws title bars for
// it, Windows itself does.
void ChooseWindowSystem() {}

bool CompositorDrawsTitleBars() { return false; }

namespace {

// A stream already led somewhere (a file, a pipe) stays where it goes.
bool Unconnected(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

} // namespace

void UseParentConsole() {
  const bool out = Unconnected(STD_OUTPUT_HANDLE);
  const bool err = Unconnected(STD_ERROR_HANDLE);
  if (!out && !err)
    return;
  // Started from the Start menu or Explorer, there is no console to join.
  if (!AttachConsole(ATTACH_PARENT_PROCESS))
    return;
  if (out)
    std::freopen("CONOUT$", "w", stdout);
  if (err)
    std::freopen("CONOUT$", "w", stderr);
}
