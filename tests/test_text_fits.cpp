// Every language the game ships, and the pseudo-language that lengthens
// every text, against the places the window has for its texts: the status
// bar, the menu bar, the Bet and Accept buttons, the intro's "Presents", the
// result and the hand categories on the table, the help and the about
// screen. A text that is longer than its place is drawn smaller or elided
// with its whole text kept for the screen reader and the tooltip, never cut
// off; English is drawn as it always was.

#include "app/Screen.h"
#include "game/GameWords.h"
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"
#include "screens/FittedLabel.h"
#include "screens/Fonts.h"
#include "screens/ScreenAbout.h"
#include "screens/ScreenHelp.h"
#include "screens/ScreenIntro.h"
#include "screens/Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The words on the buttons shrink down to this size before they are cut.
constexpr int SmallestWordPx = 7;
constexpr int AcceptInside = 75;
constexpr int BetInside = 38;
constexpr int ButtonWordSpacing = 1;

// The language of a translation file: "pt_BR" of druvelo_pt_BR.ts.
QString LanguageOf(const QString& file) {
  return file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
}

// The height of a line of the text as it is drawn, with the faces that stand
// in for the font where it has no letters (Chinese, Arabic), which may be
// taller than the font itself.
qreal LineHeight(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setNumColumns(int(text.size()));
  layout.endLayout();
  const qreal height = line.height();
  return height;
}

// The languages as the program holds them: every compiled translation.
QStringList ShippedLanguages() {
  QStringList languages;
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("druvelo_*.qm")}))
    languages << LanguageOf(file);
  return languages;
}

// The window in one language after another, its clocks stopped so that only
// the test moves the game.
struct TextFits : testing::Test {
  std::unique_ptr<TFormScreen> window;
  QString language;

  void TearDown() override {
    window.reset();
    TTranslations::Install(*qApp, {QStringLiteral("en")});
  }

  void ForEachLanguage(const std::function<void()>& check) {
    const QStringList languages = ShippedLanguages();
    ASSERT_TRUE(languages.contains(QStringLiteral("xx"))) << "the pseudo-language is built in";
    const QDir sources(qEnvironmentVariable("DRUVELO_SOURCE_DIR") + QStringLiteral("/i18n"));
    const QStringList files = sources.entryList({QStringLiteral("druvelo_*.ts")});
    ASSERT_FALSE(files.isEmpty()) << sources.path().toStdString();
    for (const QString& file : files)
      ASSERT_TRUE(languages.contains(LanguageOf(file))) << file.toStdString() << " is built in";
    for (const QString& code : languages) {
      language = code;
      window.reset();
      TTranslations::Install(*qApp, {code});
      window = std::make_unique<TFormScreen>();
      for (TFrameScreen* screen :
           {static_cast<TFrameScreen*>(window->FrameIntro), static_cast<TFrameScreen*>(window->FrameGame),
            static_cast<TFrameScreen*>(window->FrameHelp), static_cast<TFrameScreen*>(window->FrameAbout1)})
        screen->Timer->stop();
      window->FrameGame->FFindData = [] { return QString(); };
      window->FrameGame->FPause = [](int) {};
      window->FrameGame->FMessage = [](const QString&) {};
      window->show();
      SCOPED_TRACE("language " + code.toStdString());
      check();
      if (testing::Test::HasFailure())
        return;
    }
  }

  bool English() const { return language == QLatin1String("en"); }

  // A label shows its text whole at the size it is drawn, or elided with
  // the whole text in its tooltip; a screen reader has the whole text
  // either way. English is never elided; the reference images of the
  // English screens and table keep its sizes.
  void ExpectShown(QLabel* label, const char* place) {
    SCOPED_TRACE(place);
    const QString whole = label->text();
    auto* fitted = qobject_cast<TFittedLabel*>(label);
    const QFont font = fitted ? fitted->ShownFont() : label->font();
    const QString shown = fitted ? fitted->ShownText() : whole;
    const int width = label->contentsRect().width();
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), width) << whole.toStdString();
    EXPECT_LE(LineHeight(shown, font), label->contentsRect().height()) << whole.toStdString();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), whole) << "the screen reader has the whole text";
    if (English()) {
      EXPECT_EQ(shown, whole) << "English is never cut";
    }
    if (shown != whole) {
      QHelpEvent help(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
      QApplication::sendEvent(label, &help);
      EXPECT_EQ(QToolTip::text(), whole) << "an elided text is whole in its tooltip";
      QToolTip::hideText();
    }
  }

  // Each line of a text box as it is laid out is no wider than the box.
  void ExpectLinesFit(QPlainTextEdit* memo, const char* place) {
    SCOPED_TRACE(place);
    const qreal width = memo->viewport()->width() - 2 * memo->document()->documentMargin();
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      for (int line = 0; line < layout->lineCount(); ++line)
        EXPECT_LE(layout->lineAt(line).naturalTextWidth(), width) << block.text().toStdString();
    }
  }
};

TEST_F(TextFits, StatusBarPromptsAndHints) {
  ForEachLanguage([this] {
    TFrameGame& game = *window->FrameGame;
    game.Activate();
    for (const std::uint8_t before : {PhaseDealing, PhasePlayerDrawn}) {
      game.FPhase = before;
      game.NextPhase();
      ASSERT_FALSE(window->StatusPanel->text().isEmpty());
      ExpectShown(window->StatusPanel, "the prompt");
    }
    // The longest hints: the cards with the longest names of the language,
    // and the longest gain. Up to two cards a hint is whole; with three it
    // may be cut, but never so far that the gain is lost.
    std::vector<TCard> cards;
    for (std::uint8_t suit = 1; suit <= 4; ++suit)
      for (std::uint8_t value = 1; value <= 6; ++value)
        cards.push_back({suit, value, false});
    const QFontMetrics metrics(window->StatusPanel->font());
    std::sort(cards.begin(), cards.end(), [&metrics](const TCard& a, const TCard& b) {
      return metrics.horizontalAdvance(TGameWords::CardInSentence(a)) >
             metrics.horizontalAdvance(TGameWords::CardInSentence(b));
    });
    const std::int32_t longestGain = -155;
    const QString gain = TGameWords::Gain(longestGain);
    auto* status = qobject_cast<TFittedLabel*>(window->StatusPanel);
    ASSERT_NE(status, nullptr);
    for (const std::size_t count : {1u, 2u, 3u})
      for (const THintPlay play :
           {THintPlay::Exchange, THintPlay::Raise, THintPlay::KeepBet, THintPlay::KeepAll}) {
        SCOPED_TRACE(count);
        game.ShowHint(TGameWords::Hint({play, {cards.begin(), cards.begin() + count}, longestGain}));
        ExpectShown(window->StatusPanel, "a hint");
        if (language == QLatin1String("xx"))
          continue;
        const QString whole = window->StatusPanel->text();
        if (count < 3 || play != THintPlay::Exchange)
          EXPECT_EQ(status->ShownText().toStdString(), whole.toStdString())
              << "a hint of up to two cards is whole";
        else
          EXPECT_TRUE(status->ShownText().contains(gain)) << status->ShownText().toStdString();
      }
  });
}

TEST_F(TextFits, MenuBarAndButtons) {
  ForEachLanguage([this] {
    const QRect last = window->MainMenu->actionGeometry(window->MenuHelp->menuAction());
    EXPECT_LE(last.right(), window->MainMenu->width()) << "the menu bar's titles fit the window";
    QFont word = UiFont(SmallestWordPx, TWeight::Bold);
    word.setLetterSpacing(QFont::AbsoluteSpacing, ButtonWordSpacing);
    const QFontMetrics metrics(word);
    EXPECT_LE(metrics.horizontalAdvance(TFrameGame::tr("ACCEPT")) - ButtonWordSpacing, AcceptInside);
    EXPECT_LE(metrics.horizontalAdvance(TFrameGame::tr("BET")) - ButtonWordSpacing, BetInside);
  });
}

TEST_F(TextFits, IntroPresents) {
  ForEachLanguage([this] { ExpectShown(window->FrameIntro->LabelPresents, "Presents"); });
}

TEST_F(TextFits, ResultsAndCategoriesOnTheTable) {
  ForEachLanguage([this] {
    TFrameGame& game = *window->FrameGame;
    window->IntroDone();
    const int rowEnd = TFrameGame::PlayerPlace(5).right();
    for (THandRank rank = 1; rank <= 7; ++rank) {
      game.FRules.FPlayerRank = rank;
      game.FRules.FDealerRank = rank;
      game.FPhase = PhaseShowdown;
      // Below each name lies the player's row of cards or the result.
      const QString name = TGameWords::Category(rank);
      const qreal height = LineHeight(name, game.PaintBoxScreen->font());
      for (const auto& [side, below] : {std::pair{TSide::Player, TFrameGame::PlayerPlace(1).top()},
                                        std::pair{TSide::Dealer, game.LabelWinLose->y()}}) {
        const QRect place = game.HandNameRect(side);
        EXPECT_LE(place.right(), rowEnd) << name.toStdString() << " runs past the cards";
        EXPECT_LE(place.top() + height, below) << name.toStdString() << " runs into what lies below it";
      }
    }
    // The three results, each shown by the showdown's tick after the hands
    // were ranked.
    for (const auto& [player, dealer] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}}) {
      game.FPhase = PhaseBeforeShowdown;
      game.NextPhase();
      game.FPhaseTicks = 1;
      game.FRules.FPlayerRank = player;
      game.FRules.FDealerRank = dealer;
      game.TimerTimer();
      ASSERT_FALSE(game.LabelWinLose->text().isEmpty());
      ExpectShown(game.LabelWinLose, "the result");
    }
  });
}

TEST_F(TextFits, HelpAndAbout) {
  ForEachLanguage([this] {
    window->MenuHelpHowToPlayClick();
    ExpectShown(window->FrameHelp->LabelTitle, "the help's title");
    ExpectLinesFit(window->FrameHelp->MemoText, "the help");
    window->MenuHelpAboutClick();
    QPlainTextEdit* about = window->FrameAbout1->MemoText;
    ExpectLinesFit(about, "the credits");
    // The credits have no arrows to scroll them: all of them show at once.
    QTextCursor end(about->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(about->cursorRect(end).bottom(), about->viewport()->height())
        << "the credits run out of their box";
  });
}

} // namespace
