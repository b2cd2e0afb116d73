#include "screens/ScreenControls.h"

#include "screens/Fonts.h"
#include "screens/Pictures.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int TitleFontPx = 16;
constexpr int MemoFontPx = 11;
// The text keeps a pixel of air from the edges of its box.
constexpr qreal MemoMarginPx = 1;
constexpr int InvisibleCursorWidth = 0;
const QColor Silver(192, 192, 192);

// Up and Down go through the text by its own lines, as they were written: a
// line too long for the box wraps, and the screen reader, which reads the
// shown line at the cursor, would otherwise say the wrapped tail alone (a
// lone "of"). Shift still selects, a line at a time.
class TTextLines : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((key->key() != Qt::Key_Down && key->key() != Qt::Key_Up) || others != Qt::NoModifier)
      return false;
    auto* memo = static_cast<QPlainTextEdit*>(watched);
    QTextCursor cursor = memo->textCursor();
    const QTextCursor::MoveMode mode =
        key->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (cursor.movePosition(key->key() == Qt::Key_Down ? QTextCursor::NextBlock : QTextCursor::PreviousBlock,
                            mode))
      memo->setTextCursor(cursor);
    return true;
  }
};

// Qt lays a plain text box's paragraphs out from the left whatever the
// window's direction; a window laid out from the right (Arabic) reads its
// text boxes from the right too, and left to right they stay as they always
// were. The window takes its direction from the translation, which may come
// after the box was made, so the box follows each change.
class TTextDirection : public QObject {
public:
  explicit TTextDirection(QPlainTextEdit* memo) : QObject(memo) {
    Follow(memo);
    memo->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutDirectionChange)
      Follow(static_cast<QPlainTextEdit*>(watched));
    return false;
  }

private:
  static void Follow(QPlainTextEdit* memo) {
    QTextOption option = memo->document()->defaultTextOption();
    const bool fromRight = memo->layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment alignment = fromRight ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::LayoutDirection direction = fromRight ? Qt::RightToLeft : Qt::LayoutDirectionAuto;
    if (option.alignment() == alignment && option.textDirection() == direction)
      return;
    option.setAlignment(alignment);
    option.setTextDirection(direction);
    memo->document()->setDefaultTextOption(option);
  }
};

// The text laid out as the box lays it out: its lines broken where the box
// wraps them, a line's own height each.
qreal LaidOutHeight(const QString& text, const QFont& font, qreal width) {
  qreal height = 0;
  QTextOption wrapping;
  wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& block : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(block, font);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      height += line.height();
    }
    layout.endLayout();
  }
  return height;
}

} // namespace

TPictureLabel::TPictureLabel(QWidget* parent, QString picture)
    : QLabel(parent), FPicture(std::move(picture)) {}

// Showing comes before the first paint, so the pixmap set here is drawn in
// that paint; a render of a window never shown paints without a show.
void TPictureLabel::showEvent(QShowEvent* event) {
  Decode();
  QLabel::showEvent(event);
}

void TPictureLabel::paintEvent(QPaintEvent* event) {
  Decode();
  QLabel::paintEvent(event);
}

void TPictureLabel::Decode() {
  if (!FPicture.isEmpty()) {
    setPixmap(Picture(FPicture));
    FPicture.clear();
  }
}

QLabel* PictureControl(QWidget* parent, const QString& picture, int left, int top) {
  auto* label = new TPictureLabel(parent, picture);
  label->setGeometry(QRect(QPoint(left, top), PictureSize(picture)));
  return label;
}

QLabel* TitleControl(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment | Qt::AlignTop);
  label->setFont(UiFont(TitleFontPx, TWeight::Bold));
  QPalette white = label->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(white);
  return label;
}

std::vector<TMemo::TLine> TMemo::Lines() const {
  std::vector<TLine> lines;
  const QPointF offset = contentOffset();
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const qreal top = blockBoundingGeometry(block).translated(offset).top();
    const QTextLayout* layout = block.layout();
    for (int index = 0; index < layout->lineCount(); ++index) {
      const QTextLine line = layout->lineAt(index);
      lines.push_back({block.firstLineNumber() + index, top + line.y(), top + line.y() + line.height()});
    }
  }
  return lines;
}

int TMemo::NextPageLine() const {
  const qreal bottom = viewport()->height();
  for (const TLine& line : Lines())
    if (line.Top >= 0 && line.Bottom > bottom)
      return line.Number;
  return verticalScrollBar()->maximum();
}

// Where the lines above the top would show depends on where the page
// starts (a paragraph's first line keeps the document's margin above it)
// and, in a language with faces of other heights, on which lines come
// together: the box is asked, with one earlier line at the top after
// another, until the line above today's top would no longer show whole.
int TMemo::PreviousPageLine() {
  QScrollBar* bar = verticalScrollBar();
  const int top = bar->value();
  const qreal bottom = viewport()->height();
  const auto wholeAbove = [this, top, bottom] {
    for (const TLine& line : Lines())
      if (line.Number == top - 1)
        return line.Top >= 0 && line.Bottom <= bottom;
    return false;
  };
  int first = top;
  while (first > 0) {
    bar->setValue(first - 1);
    if (!wholeAbove())
      break;
    --first;
  }
  bar->setValue(top);
  return first;
}

// The text is drawn as always, then the lines cut at the top or the bottom
// are covered with the box's own black.
void TMemo::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  const qreal bottom = viewport()->height();
  qreal shownTop = 0;
  qreal shownBottom = bottom;
  for (const TLine& line : Lines()) {
    if (line.Top < 0 && line.Bottom > 0)
      shownTop = std::max(shownTop, line.Bottom);
    if (line.Top < bottom && line.Bottom > bottom)
      shownBottom = std::min(shownBottom, line.Top);
  }
  QPainter painter(viewport());
  const QBrush base = palette().base();
  if (shownTop > 0)
    painter.fillRect(QRect(0, 0, viewport()->width(), qFloor(shownTop)), base);
  if (shownBottom < bottom)
    painter.fillRect(QRect(0, qCeil(shownBottom), viewport()->width(), viewport()->height()), base);
}

TMemo* MemoControl(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* memo = new TMemo(parent);
  // Qt scrolls the pixels already drawn and paints only what comes in; the
  // cover over a cut line would scroll into the page with them.
  QObject::connect(memo->verticalScrollBar(), &QScrollBar::valueChanged, memo->viewport(),
                   qOverload<>(&QWidget::update));
  memo->setGeometry(geometry);
  memo->setReadOnly(true);
  // The cursor is drawn zero pixels wide: a mouse player sees the text as it
  // always looked, while the cursor's place is still told to a screen reader.
  memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo->setCursorWidth(InvisibleCursorWidth);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Wrapped at its width, the text has nothing to scroll sideways, yet Qt
  // counts its document 8 pixels wider than the longest line, whatever the
  // margin, and gives the hidden bar the difference. Left to right the bar
  // rests at its start and nothing moves; right to left Qt draws from the
  // bar's far end, so a line within 8 pixels of the width would slide out
  // past the box's left edge, and Arabic lines do. The bar keeps no range.
  QScrollBar* sideways = memo->horizontalScrollBar();
  QObject::connect(sideways, &QScrollBar::rangeChanged, memo, [sideways](int, int maximum) {
    if (maximum != 0)
      sideways->setRange(0, 0);
  });
  memo->setFont(UiFont(MemoFontPx));
  memo->document()->setDocumentMargin(MemoMarginPx);
  QPalette colours = memo->palette();
  colours.setColor(QPalette::Base, Qt::black);
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::Text, Silver);
  memo->setPalette(colours);
  memo->setPlainText(text);
  memo->installEventFilter(new TTextLines(memo));
  new TTextDirection(memo);
  return memo;
}

void FitMemoHeight(QPlainTextEdit* memo, int smallestPx) {
  const qreal width = memo->width() - 2 * MemoMarginPx;
  const qreal height = memo->height() - 2 * MemoMarginPx;
  QFont font = memo->font();
  for (int px = font.pixelSize(); px >= smallestPx; --px) {
    font.setPixelSize(px);
    if (LaidOutHeight(memo->toPlainText(), font, width) <= height)
      break;
  }
  if (font != memo->font())
    memo->setFont(font);
}

QString TranslatedParagraphs(const char* context, std::span<const char* const> paragraphs) {
  QStringList translated;
  for (const char* paragraph : paragraphs)
    translated << QCoreApplication::translate(context, paragraph);
  return translated.join(QStringLiteral("\n\n"));
}
