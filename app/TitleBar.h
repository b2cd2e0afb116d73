#pragma once

// The window's title bar on a Wayland compositor that draws none, drawn by
// the game itself. Such a compositor leaves the title bar to the client, and
// Qt's own one always offers a maximise button, which a window of fixed size
// must not have: this one has the icon, the title, minimise and close. Where
// the compositor draws the frame (KDE's, or a window manager on X11), its
// own bar serves, and this one is not used.

#include <QWidget>

class QLabel;

class TTitleBar : public QWidget {
  Q_OBJECT

public:
  static constexpr int Height = 26;

  // Whether the window draws its own title bar: on Wayland, where the
  // compositor draws none.
  static bool Wanted();

  explicit TTitleBar(QWidget* window);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  QLabel* FTitle;
};
