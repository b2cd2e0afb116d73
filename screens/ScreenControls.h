#pragma once

// The controls the intro, help and about screens share: pictures sized to their art,
// white titles, and the silver read-only text on black.

#include <QLabel>
#include <QRect>
#include <QString>
#include <QStringList>
#include <span>

#include <QPlainTextEdit>
#include <vector>

class QWidget;

// A label that shows a picture, sized to it from the start and decoded only
// when it is first shown or painted.
class TPictureLabel : public QLabel {
  Q_OBJECT

public:
  TPictureLabel(QWidget* parent, QString picture);

protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void Decode();
  QString FPicture;
};

QLabel* PictureControl(QWidget* parent, const QString& picture, int left, int top);
QLabel* TitleControl(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment);
// A text box that shows whole lines only. Its height need not be a whole
// number of lines, in the line height of every language's faces: a line the
// box cuts at its edge is left out, and its pages turn by the lines it shows
// whole, so that the cut line is the first of the next page.
class TMemo : public QPlainTextEdit {
public:
  using QPlainTextEdit::QPlainTextEdit;

  // A line as it is laid out now: its number as the scroll bar counts lines,
  // and its top and bottom in the viewport.
  struct TLine {
    int Number;
    qreal Top;
    qreal Bottom;
  };
  std::vector<TLine> Lines() const;
  // The line number of the first line below the whole lines shown, and of
  // the first of the whole lines shown just above the top line.
  int NextPageLine() const;
  int PreviousPageLine();

protected:
  void paintEvent(QPaintEvent* event) override;
};

// Read-only, frameless, without scroll bars, wrapped at its width. It has a
// keyboard cursor that nobody sees: the arrow keys move it line by line, so
// that a screen reader reads the line it lands on.
TMemo* MemoControl(QWidget* parent, const QString& text, const QRect& geometry);
// A box whose text has no arrows to scroll it: where a language's text is
// taller than the box, it is set in a smaller size of the same font, down to
// smallestPx, so that all of it shows at once.
void FitMemoHeight(QPlainTextEdit* memo, int smallestPx);

// A text of paragraphs, each marked for the translators under a context, as
// the player reads it: paragraphs a blank line apart.
QString TranslatedParagraphs(const char* context, std::span<const char* const> paragraphs);
