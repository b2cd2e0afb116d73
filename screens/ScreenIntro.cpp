#include "screens/ScreenIntro.h"

#include "screens/FittedLabel.h"
#include "screens/Fonts.h"
#include "screens/ScreenControls.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int PresentsFontPx = 11;
constexpr int SmallestPresentsPx = 9;

} // namespace

TFrameIntro::TFrameIntro(QWidget* parent)
    : TFrameScreen(parent), ImageLogo(PictureControl(this, QStringLiteral("logo"), 82, 94)),
      //: On the intro screen between the makers' logo and the game's title; about 97 pixels wide.
      LabelPresents(new TFittedLabel(this, SmallestPresentsPx)),
      ImageTitle(PictureControl(this, QStringLiteral("title"), 104, 104)) {
  LabelPresents->setText(tr("Presents"));
  LabelPresents->setGeometry(160, 216, 97, 13);
  LabelPresents->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelPresents->setFont(UiFont(PresentsFontPx));
  QPalette white = LabelPresents->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  LabelPresents->setPalette(white);
  //: The screen reader's name of the makers' logo picture.
  ImageLogo->setAccessibleName(tr("Logo"));
  ImageTitle->setAccessibleName(QStringLiteral("Druvelo"));

  // A press on any of the pictures or the label skips the intro just as a
  // press on the black screen around them does.
  for (QLabel* control : {ImageLogo, LabelPresents, ImageTitle}) {
    control->hide();
    control->installEventFilter(this);
  }
}

void TFrameIntro::TimerTimer() {
  if (FActive) {
    switch (FTicks) {
    case 0:
      ImageLogo->hide();
      LabelPresents->hide();
      ImageTitle->hide();
      break;
    case TickShowLogo: ImageLogo->show(); break;
    case TickShowPresents: LabelPresents->show(); break;
    case TickShowTitle:
      ImageLogo->hide();
      LabelPresents->hide();
      ImageTitle->show();
      break;
    case TickDone:
      // The owner switches screens inside this call, so the base step below
      // finds the intro inactive and leaves this tick uncounted.
      Done();
      break;
    default: break;
    }
  }
  TFrameScreen::TimerTimer();
}

// Deliberately not tied to being active: the owner ignores a report that
// comes after the intro has been left.
void TFrameIntro::FrameMouseDown() { Done(); }

void TFrameIntro::mousePressEvent(QMouseEvent* event) {
  event->accept();
  FrameMouseDown();
}

void TFrameIntro::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  FrameMouseDown();
}

bool TFrameIntro::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    FrameMouseDown();
    return true;
  }
  return TFrameScreen::eventFilter(watched, event);
}
