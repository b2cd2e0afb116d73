#pragma once

// A one-line label whose text may be longer in another language than the
// English its place was drawn for. A text that fits is drawn exactly as a
// plain label draws it; a longer one is drawn at the largest smaller size of
// the same font that fits, down to a floor, and below that elided, with the
// whole text in its tooltip. The label's text stays whole, so a screen
// reader always says all of it.

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

class TFittedLabel : public QLabel {
  Q_OBJECT

public:
  TFittedLabel(QWidget* parent, int smallestPx);

  // The font and the text as they are drawn now.
  QFont ShownFont() const;
  QString ShownText() const;

  // Takes no more width than its place gives it: a long text must not
  // widen a fixed window or push its neighbours away.
  QSize minimumSizeHint() const override;

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  bool Fits(const QFont& font) const;
  // The fitting of the text, font and place it was last made for: the label
  // paints with the table on every tick, and its text changes once a turn.
  struct TFitting {
    QString Text;
    QFont Font;
    QRect Place;
    bool Fits = true;
    QFont Shown;
  };
  const TFitting& Fitting() const;
  int FSmallestPx;
  mutable TFitting FFitting;
  mutable bool FFitted = false;
};
