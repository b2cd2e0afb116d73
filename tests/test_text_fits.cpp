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
#include "screens/ButtonWord.h"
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
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr int AcceptInside = 75;
constexpr int BetInside = 38;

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
    for (const auto& [word, inside] :
         {std::pair{TFrameGame::tr("ACCEPT"), AcceptInside}, std::pair{TFrameGame::tr("BET"), BetInside}})
      EXPECT_LE(ButtonWordWidth(word, ButtonWordFont(word, inside)), inside) << word.toStdString();
  });
}

// A button's word shrinks to fit, and stops at the smallest size the
// translators are promised; letters that join are drawn as they join,
// without the spacing that sets the other scripts' capitals apart.
TEST(ButtonWords, ShrinkToTheFloorAndKeepJoins) {
  struct TCase {
    const char* Word;
    int Inside;
    int Px;
    bool Joins;
  };
  const TCase cases[] = {
      {"ACCEPT", AcceptInside, ButtonWordPx, false},
      {"AKZEPTIEREN", AcceptInside, 9, false},
      {"ПРИНЯТЬ", AcceptInside, ButtonWordPx, false},
      {"KABUL ET", AcceptInside, ButtonWordPx, false},
      {"接受", AcceptInside, ButtonWordPx, false},
      {"BETWEENTHEWORDS", BetInside, SmallestButtonWordPx, false},
      {"قبول", AcceptInside, ButtonWordPx, true},
      {"رهان", BetInside, ButtonWordPx, true},
      {"OK قبول", AcceptInside, ButtonWordPx, true},
  };
  // Scripts the game ships no face for join all the same.
  for (const char* word : {"ܩܒܠ", "स्वीकार", "ߞߊ߬ ߓߊ߲"})
    EXPECT_TRUE(LettersJoin(QString::fromUtf8(word))) << word;
  for (const TCase& test : cases) {
    const QString word = QString::fromUtf8(test.Word);
    SCOPED_TRACE(test.Word);
    const QFont font = ButtonWordFont(word, test.Inside);
    EXPECT_EQ(font.pixelSize(), test.Px);
    EXPECT_EQ(LettersJoin(word), test.Joins);
    // Drawn as the same word at the same size a pixel apart, or with no
    // space at all between letters that join.
    QFont expected = UiFont(test.Px, TWeight::Bold);
    expected.setLetterSpacing(QFont::AbsoluteSpacing, test.Joins ? 0 : ButtonWordSpacing);
    const auto drawn = [&word](const QFont& with) {
      QImage image(120, 20, QImage::Format_RGB32);
      image.fill(Qt::black);
      QPainter painter(&image);
      painter.setPen(Qt::white);
      painter.setFont(with);
      painter.drawText(image.rect(), Qt::AlignCenter, word);
      return image;
    };
    EXPECT_TRUE(drawn(font) == drawn(expected));
  }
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

// A line of a text box: its paragraph and its line in the paragraph.
using TLineOf = std::pair<int, int>;

// A text box's laid-out lines where the box draws them now, from the
// cursor's place at the start of each: top and bottom in its viewport.
std::map<TLineOf, std::pair<int, int>> LinePlaces(const QPlainTextEdit& memo) {
  std::map<TLineOf, std::pair<int, int>> places;
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
    // The box lays a paragraph out when it is first asked where it is.
    memo.cursorRect(QTextCursor(block));
    const QTextLayout* layout = block.layout();
    for (int line = 0; line < layout->lineCount(); ++line) {
      QTextCursor cursor(block);
      cursor.setPosition(block.position() + layout->lineAt(line).textStart());
      const QRect place = memo.cursorRect(cursor);
      places[{block.blockNumber(), line}] = {place.top(),
                                             place.top() + qRound(layout->lineAt(line).height())};
    }
  }
  return places;
}

// The lines a box shows whole now; a line its edge cuts shows no ink at all.
std::set<TLineOf> ExpectWholeLines(QPlainTextEdit& memo) {
  const QImage drawn = memo.viewport()->grab().toImage();
  const QColor base = memo.palette().color(QPalette::Base);
  const int height = memo.viewport()->height();
  std::set<TLineOf> whole;
  for (const auto& [index, place] : LinePlaces(memo)) {
    const auto [top, bottom] = place;
    if (top >= 0 && bottom <= height) {
      whole.insert(index);
      continue;
    }
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (drawn.pixelColor(x, y) != base) {
          ADD_FAILURE() << "line " << index.second << " of paragraph " << index.first
                        << " is cut at the box's edge: ink at row " << y << " of " << top << ".." << bottom
                        << " in a box " << height << " high";
          return whole;
        }
  }
  return whole;
}

TEST_F(TextFits, HelpAndAbout) {
  ForEachLanguage([this] {
    window->MenuHelpHowToPlayClick();
    ExpectShown(window->FrameHelp->LabelTitle, "the help's title");
    ExpectLinesFit(window->FrameHelp->MemoText, "the help");
    // Page by page down with the arrow as a player turns them, and back up:
    // each page shows whole lines only, and each way every line of the
    // rules is whole on some page.
    TFrameHelp& help = *window->FrameHelp;
    QScrollBar& bar = *help.MemoText->verticalScrollBar();
    const std::size_t lineCount = LinePlaces(*help.MemoText).size();
    for (const bool down : {true, false}) {
      SCOPED_TRACE(down ? "paging down" : "paging up");
      std::set<TLineOf> seen;
      for (int page = 1;; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::set<TLineOf> whole = ExpectWholeLines(*help.MemoText);
        if (testing::Test::HasFailure())
          return;
        seen.insert(whole.begin(), whole.end());
        const int before = bar.value();
        if (down)
          help.ImageScrollDownClick();
        else
          help.ImageScrollUpClick();
        if (bar.value() == before)
          break;
        ASSERT_LT(page, 20) << "the pages never end";
      }
      EXPECT_EQ(seen.size(), lineCount) << "a line is never shown whole";
    }
    EXPECT_EQ(bar.value(), 0) << "the up arrow goes back to the first page";
    window->MenuHelpAboutClick();
    QPlainTextEdit* about = window->FrameAbout1->MemoText;
    ExpectLinesFit(about, "the credits");
    EXPECT_EQ(ExpectWholeLines(*about).size(), LinePlaces(*about).size()) << "a line of the credits is cut";
    // The credits have no arrows to scroll them: all of them show at once.
    QTextCursor end(about->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(about->cursorRect(end).bottom(), about->viewport()->height())
        << "the credits run out of their box";
  });
}

} // namespace
