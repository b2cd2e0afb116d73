#pragma once

// The window system, chosen before the application object exists. On a
// Wayland desktop the window is a native Wayland window; X11 takes over where
// Qt's Wayland plugin is not installed or the compositor does not answer. A
// platform the user names in QT_QPA_PLATFORM is left as it is.
void ChooseWindowSystem();

// Whether the Wayland compositor draws title bars for its clients (it offers
// server-side decorations), where the window then gets the desktop's own
// bar, with the user's theme and buttons. Asked once, on the first call,
// before the window is created; false where no compositor answers.
bool CompositorDrawsTitleBars();

// Output to the console the program was started from, where one asked for
// it: a Windows window program has none of its own, so --help and the
// warnings reach the console that started it. Elsewhere nothing changes.
void UseParentConsole();
