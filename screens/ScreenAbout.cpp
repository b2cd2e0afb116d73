#include "screens/ScreenAbout.h"

#include "screens/Fonts.h"
#include "screens/ScreenControls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

constexpr int TitleMinWidth = 57;
constexpr int TitleHeight = 25;
constexpr int SmallestCreditsPx = 9;

// The credits in paragraphs, each one text for the translators; the web
// address and the mail address are the same in every language.
const char* const AboutParagraphs[] = {
    //: The about screen's credits, one line each (\n); the text box is 285 pixels wide and wraps
    //: a longer line.
    QT_TRANSLATE_NOOP("TFrameAbout", "Programming, graphics, music, sound: the Druvelo team\n"
                                     "Voice acting: none, the game has no voices"),
    //: The about screen's copyright line.
    QT_TRANSLATE_NOOP("TFrameAbout", "Copyright (c) 2026 the Druvelo team"),
    //: The about screen's licence. The English breaks its line where it always has; a translation
    //: may write it as one line, the text box wraps it.
    QT_TRANSLATE_NOOP("TFrameAbout", "Free software under the MIT licence: use, copy, change\n"
                                     "and share it freely, keeping this notice. No warranty."),
    "https://druvelo.example.org\nteam@druvelo.example.org",
};

} // namespace

QString TFrameAbout::AboutText() { return TranslatedParagraphs("TFrameAbout", AboutParagraphs); }

TFrameAbout::TFrameAbout(QWidget* parent)
    : TFrameScreen(parent), ImageLogo(PictureControl(this, QStringLiteral("logo"), 6, 5)),
      LabelTitle(TitleControl(this, QStringLiteral("Druvelo"), QRect(110, 90, TitleMinWidth, TitleHeight),
                              Qt::AlignLeft)),
      Image1(PictureControl(this, QStringLiteral("logo2"), 25, 197)),
      MemoText(MemoControl(this, AboutText(), QRect(108, 120, 285, 145))) {
  // The bundled face is a little wider than the one the layout was drawn
  // with; the name must show whole.
  const int nameWidth = QFontMetrics(LabelTitle->font()).horizontalAdvance(LabelTitle->text()) + 2;
  LabelTitle->resize(std::max(TitleMinWidth, nameWidth), TitleHeight);
  //: The screen reader's name of the makers' logo picture.
  ImageLogo->setAccessibleName(tr("Logo"));
  // The screen hands the keyboard to the credits, named by the game's name.
  setFocusProxy(MemoText);
  MemoText->setAccessibleName(LabelTitle->text());
  //: The screen reader's name of the game's emblem picture on the about screen.
  Image1->setAccessibleName(tr("Emblem"));
}

void TFrameAbout::Activate() {
  if (!FFitted) {
    FitMemoHeight(MemoText, SmallestCreditsPx);
    FFitted = true;
  }
  TFrameScreen::Activate();
}
