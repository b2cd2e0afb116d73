#include "app/Platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <wayland-client.h>

namespace {

// Qt tries the plugins of the list in turn and takes the first that starts.
constexpr char WaylandFirst[] = "wayland;xcb";
// The global through which a compositor offers to draw the windows' frames.
constexpr char DecorationManager[] = "zxdg_decoration_manager_v1";

bool OnWaylandDesktop() {
  return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         qgetenv("XDG_SESSION_TYPE").toLower() == QByteArrayLiteral("wayland");
}

void GlobalAdded(void* offered, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, DecorationManager) == 0)
    *static_cast<bool*>(offered) = true;
}

void GlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener GlobalsListener = {GlobalAdded, GlobalRemoved};

// A connection of its own, beside Qt's, that reads the compositor's list of
// globals once and closes: Qt 6.4 has no public way to show its own list.
bool OffersServerSideDecorations() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display)
    return false;
  bool offered = false;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &GlobalsListener, &offered);
  if (wl_display_roundtrip(display) < 0)
    offered = false;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return offered;
}

} // namespace

void ChooseWindowSystem() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && OnWaylandDesktop())
    qputenv("QT_QPA_PLATFORM", WaylandFirst);
}

bool CompositorDrawsTitleBars() {
  static const bool drawsTitleBars = OffersServerSideDecorations();
  return drawsTitleBars;
}

void UseParentConsole() {}
