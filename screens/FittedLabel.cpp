#include "screens/FittedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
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

// Laid out as it is drawn, with the faces that stand in for the font where it
// has no letters (Chinese, Arabic): they may make the line taller than the
// font's own.
bool TFittedLabel::Fits(const QFont& font) const {
  QTextLayout layout(text(), font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setNumColumns(int(text().size()));
  layout.endLayout();
  const QRect place = contentsRect();
  return QFontMetrics(font).horizontalAdvance(text()) <= place.width() && line.height() <= place.height();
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
