#include "game/ScreenGameControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

QPoint PixelAt(const QMouseEvent& event) {
  const QPointF at = event.position();
  return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  if (FOnPaint)
    FOnPaint(canvas);
}

// The press of the left button makes a click of its release over the box.
// The box keeps the mouse until the release, so the release comes here even
// when the pointer has left it.
void TPaintBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    FClicked = true;
  if (FOnMouseDown)
    FOnMouseDown(*event);
  event->accept();
}

// The second press of a double click is a press, but its release is no click.
void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (FOnMouseDown)
    FOnMouseDown(*event);
  event->accept();
}

// The click comes before the release, so that the button still looks pressed
// for the whole action the click starts.
void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const bool click = FClicked && rect().contains(PixelAt(*event));
    FClicked = false;
    if (click && FOnClick)
      FOnClick();
  }
  if (FOnMouseUp)
    FOnMouseUp(*event);
  event->accept();
}

TImage::TImage(QWidget* parent, TLazyPicture picture) : QWidget(parent), FPicture(std::move(picture)) {}

void TImage::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  canvas.drawPixmap(0, 0, FPicture.Pixmap());
}
