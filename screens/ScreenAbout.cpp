#include "screens/ScreenAbout.h"

#include "screens/Fonts.h"
#include "screens/ScreenControls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

constexpr int TitleMinWidth = 57;
constexpr int TitleHeight = 25;

} // namespace

const QStringList TFrameAbout::AboutLines = {
    QStringLiteral("Programming, graphics, music, sound: the Druvelo team"),
    QStringLiteral("Voice acting: none, the game has no voices"),
    QString(),
    QStringLiteral("Copyright (c) 2026 the Druvelo team"),
    QString(),
    QStringLiteral("Free software under the MIT licence: use, copy, change"),
    QStringLiteral("and share it freely, keeping this notice. No warranty."),
    QString(),
    QStringLiteral("https://druvelo.example.org"),
    QStringLiteral("team@druvelo.example.org"),
};

TFrameAbout::TFrameAbout(QWidget* parent)
    : TFrameScreen(parent), ImageLogo(PictureControl(this, QStringLiteral("logo"), 6, 5)),
      LabelTitle(TitleControl(this, QStringLiteral("Druvelo"), QRect(110, 90, TitleMinWidth, TitleHeight),
                              Qt::AlignLeft)),
      Image1(PictureControl(this, QStringLiteral("logo2"), 25, 197)),
      MemoText(MemoControl(this, AboutLines.join(QLatin1Char('\n')), QRect(108, 120, 285, 145))) {
  // The bundled face is a little wider than the one the layout was drawn
  // with; the name must show whole.
  const int nameWidth = QFontMetrics(LabelTitle->font()).horizontalAdvance(LabelTitle->text()) + 2;
  LabelTitle->resize(std::max(TitleMinWidth, nameWidth), TitleHeight);
  ImageLogo->setAccessibleName(QStringLiteral("Logo"));
  // The screen hands the keyboard to the credits, named by the game's name.
  setFocusProxy(MemoText);
  MemoText->setAccessibleName(LabelTitle->text());
  Image1->setAccessibleName(QStringLiteral("Emblem"));
}
