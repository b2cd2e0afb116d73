#pragma once

// The controls the intro, help and about screens share: pictures sized to their art,
// white titles, and the silver read-only text on black.

#include <QLabel>
#include <QRect>
#include <QString>
#include <QStringList>
#include <span>

class QPlainTextEdit;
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
// Read-only, frameless, without scroll bars, wrapped at its width. It has a
// keyboard cursor that nobody sees: the arrow keys move it line by line, so
// that a screen reader reads the line it lands on.
QPlainTextEdit* MemoControl(QWidget* parent, const QString& text, const QRect& geometry);
// A box whose text has no arrows to scroll it: where a language's text is
// taller than the box, it is set in a smaller size of the same font, down to
// smallestPx, so that all of it shows at once.
void FitMemoHeight(QPlainTextEdit* memo, int smallestPx);

// A text of paragraphs, each marked for the translators under a context, as
// the player reads it: paragraphs a blank line apart.
QString TranslatedParagraphs(const char* context, std::span<const char* const> paragraphs);
