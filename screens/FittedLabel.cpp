#include "screens/FittedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

TFittedLabel::TFittedLabel(QWidget* parent, int smallestPx) : QLabel(parent), FSmallestPx(smallestPx) {}

QFont TFittedLabel::ShownFont() const { return Fitting().Shown; }

const TFittedLabel::TFitting& TFittedLabel::Fitting() const {
  if (FFitted && FFitting.Text == text() && FFitting.Font == font() && FFitting.Place == contentsRect())
    return FFitting;
  FFitting = {text(), font(), contentsRect(), Fits(font()), font()};
  FFitted = true;
  if (FFitting.Fits || FFitting.Shown.pixelSize() <= 0)
    return FFitting;
  for (int px = FFitting.Shown.pixelSize() - 1; px >= FSmallestPx; --px) {
    FFitting.Shown.setPixelSize(px);
    if (Fits(FFitting.Shown))
      return FFitting;
  }
  return FFitting;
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
  if (Fitting().Fits) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(ShownFont());
  style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(),
                        isEnabled(), ShownText(), foregroundRole());
}
