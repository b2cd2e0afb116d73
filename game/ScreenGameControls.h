#pragma once

// The light-weight controls of the game screen. A paint box hands its paint,
// press, release and click to the screen that owns it; a picture shows one
// pixmap at its top-left corner, or only holds it when hidden.

#include "screens/Pictures.h"

#include <QWidget>
#include <functional>

class QMouseEvent;
class QPainter;

// The pixel under the mouse. On a screen of pixel ratio 2 a position lies
// half a pixel from the next; the pixel is the one the position falls in,
// so that a press hits exactly where a control is drawn.
QPoint PixelAt(const QMouseEvent& event);

class TPaintBox : public QWidget {
  Q_OBJECT

public:
  explicit TPaintBox(QWidget* parent);

  std::function<void(QPainter&)> FOnPaint;
  // Every mouse button presses and releases; only the left button clicks.
  std::function<void(const QMouseEvent&)> FOnMouseDown;
  std::function<void(const QMouseEvent&)> FOnMouseUp;
  std::function<void()> FOnClick;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  // The left button went down on this box; its release over the box clicks.
  bool FClicked = false;
};

class TImage : public QWidget {
  Q_OBJECT

public:
  TImage(QWidget* parent, TLazyPicture picture);

  TLazyPicture FPicture;

protected:
  void paintEvent(QPaintEvent* event) override;
};
