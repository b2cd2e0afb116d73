#pragma once

// The window's title bar on Wayland, drawn by the game itself. A compositor
// without server-side decorations leaves the title bar to the client, and
// Qt's own one always offers a maximise button, which a window of fixed size
// must not have: this one has the icon, the title, minimise and close. On
// X11 the window manager draws the frame, and this bar is not used.

#include <QWidget>

class QLabel;

class TTitleBar : public QWidget {
  Q_OBJECT

public:
  static constexpr int Height = 26;

  // Whether the window draws its own title bar: on Wayland.
  static bool Wanted();

  explicit TTitleBar(QWidget* window);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  QLabel* FTitle;
};
