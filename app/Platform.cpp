#include "app/Platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

// Qt tries the plugins of the list in turn and takes the first that starts.
constexpr char WaylandFirst[] = "wayland;xcb";

bool OnWaylandDesktop() {
  return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         qgetenv("XDG_SESSION_TYPE").toLower() == QByteArrayLiteral("wayland");
}

} // namespace

void ChooseWindowSystem() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && OnWaylandDesktop())
    qputenv("QT_QPA_PLATFORM", WaylandFirst);
}
