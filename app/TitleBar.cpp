#include "app/TitleBar.h"
#include "app/Platform.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int IconSize = 16;
constexpr int Margin = 5;
constexpr int ButtonSize = 22;

QToolButton* NewButton(QWidget* bar, QStyle::StandardPixmap picture, const QString& name) {
  auto* button = new QToolButton(bar);
  button->setIcon(bar->style()->standardIcon(picture, nullptr, bar));
  button->setAutoRaise(true);
  button->setFixedSize(ButtonSize, ButtonSize);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(name);
  button->setAccessibleName(name);
  return button;
}

} // namespace

bool TTitleBar::Wanted() {
  return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")) && !CompositorDrawsTitleBars();
}

TTitleBar::TTitleBar(QWidget* window) : QWidget(window) {
  setFixedHeight(Height);
  auto* icon = new QLabel(this);
  icon->setPixmap(window->windowIcon().pixmap(IconSize, IconSize));
  FTitle = new QLabel(window->windowTitle(), this);
  FTitle->setAlignment(Qt::AlignCenter);
  connect(window, &QWidget::windowTitleChanged, FTitle, &QLabel::setText);
  //: The tooltip and screen reader's name of the title bar's button that minimises the window
  //: (drawn by the game only on a Wayland desktop that draws no title bars).
  QToolButton* minimise = NewButton(this, QStyle::SP_TitleBarMinButton, tr("Minimise"));
  //: The tooltip and screen reader's name of the title bar's button that closes the window.
  QToolButton* close = NewButton(this, QStyle::SP_TitleBarCloseButton, tr("Close"));
  connect(minimise, &QToolButton::clicked, window, &QWidget::showMinimized);
  connect(close, &QToolButton::clicked, window, &QWidget::close);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(Margin, 0, Margin, 0);
  layout->setSpacing(Margin);
  layout->addWidget(icon);
  layout->addWidget(FTitle, 1);
  layout->addWidget(minimise);
  layout->addWidget(close);
}

// The compositor moves the window while the button is held on the bar.
void TTitleBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && window()->windowHandle())
    window()->windowHandle()->startSystemMove();
}

void TTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window).darker(110));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}
