#include "screens/FittedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

TFittedLabel::TFittedLabel(QWidget* parent, int smallestPx) : QLabel(parent), FSmallestPx(smallestPx) {}

QFont TFittedLabel::ShownFont() const {
  QFont shown = font();
  if (Fits(shown) || shown.pixelSize() <= 0)
    return shown;
  for (int px = shown.pixelSize() - 1; px >= FSmallestPx; --px) {
    shown.setPixelSize(px);
    if (Fits(shown))
      return shown;
  }
  return shown;
}

QString TFittedLabel::ShownText() const {
  return QFontMetrics(ShownFont()).elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize TFittedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

bool TFittedLabel::Fits(const QFont& font) const {
  return QFontMetrics(font).horizontalAdvance(text()) <= contentsRect().width();
}

// Only a text cut short has a tooltip: the whole of it.
bool TFittedLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    const QString shown = ShownText();
    if (shown != text())
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QLabel::event(event);
}

void TFittedLabel::paintEvent(QPaintEvent* event) {
  if (Fits(font())) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(ShownFont());
  style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(),
                        isEnabled(), ShownText(), foregroundRole());
}
