#pragma once

// The window system, chosen before the application object exists. On a
// Wayland desktop the window is a native Wayland window; X11 takes over where
// Qt's Wayland plugin is not installed or the compositor does not answer. A
// platform the user names in QT_QPA_PLATFORM is left as it is.
void ChooseWindowSystem();
