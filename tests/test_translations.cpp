// The game in the player's language: which translation the desktop's
// languages choose, Qt's own texts and direction with it, whole lines in the
// text boxes either way, the plural forms of the languages with the most of
// them, and, under the pseudo-language, no English left on any screen, menu,
// message or spoken sentence.

#include "app/Screen.h"
#include "game/GameAnnouncer.h"
#include "game/GameWords.h"
#include "game/ScreenGame.h"
#include "screens/ScreenAbout.h"
#include "screens/ScreenFrame.h"
#include "screens/ScreenHelp.h"
#include "screens/ScreenIntro.h"
#include "screens/Translations.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QRect& place, std::ostream* out) {
  *out << place.width() << "x" << place.height() << "+" << place.x() << "+" << place.y();
}

namespace {

QCoreApplication& Application() { return *QCoreApplication::instance(); }

// Every test leaves the tests' English behind it.
struct TranslationTest : testing::Test {
  void TearDown() override { TTranslations::Install(Application(), {QStringLiteral("en")}); }
};

struct TChoice {
  QStringList Desktop;
  QLocale::Language Chosen;
};

TEST_F(TranslationTest, TheFirstLanguageSpokenWinsRegionsFallBackAndEnglishStops) {
  const TChoice choices[] = {
      {{"de"}, QLocale::German},        {{"de-AT", "de-Latn-AT"}, QLocale::German},
      {{"pt-BR"}, QLocale::Portuguese}, {{"zh-CN", "zh-Hans-CN"}, QLocale::Chinese},
      {{"sv", "fr"}, QLocale::French},  {{"en-GB", "de"}, QLocale::English},
      {{"sv"}, QLocale::English},       {{"C"}, QLocale::English},
      {{}, QLocale::English},
  };
  for (const TChoice& choice : choices) {
    SCOPED_TRACE(choice.Desktop.join(QLatin1Char(':')).toStdString());
    const QString chosen = TTranslations::Install(Application(), choice.Desktop);
    EXPECT_EQ(QLocale(chosen).language(), choice.Chosen) << chosen.toStdString();
    // Numbers are written as the chosen language writes them.
    EXPECT_EQ(QLocale().language(), choice.Chosen == QLocale::English ? QLocale::C : choice.Chosen);
  }
}

// Qt's own buttons speak the language too, and Arabic turns the window
// right to left; English turns it back.
TEST_F(TranslationTest, QtsOwnTextsAndDirectionFollow) {
  TTranslations::Install(Application(), {QStringLiteral("de")});
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  TTranslations::Install(Application(), {QStringLiteral("ar")});
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  TTranslations::Install(Application(), {QStringLiteral("en")});
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Arabic reads from the right: the menu bar and the status bar are mirrored
// by Qt, while the table keeps its drawing, every control where English has
// it.
TEST_F(TranslationTest, ArabicMirrorsTheBarsAndKeepsTheTable) {
  const auto places = [] {
    TFormScreen window;
    std::vector<QRect> rects;
    for (QWidget* widget : window.FrameGame->findChildren<QWidget*>())
      rects.push_back(widget->geometry());
    return std::pair{window.MainMenu->isRightToLeft() && window.StatusBar->isRightToLeft(), rects};
  };
  const auto [englishMirrored, englishPlaces] = places();
  TTranslations::Install(Application(), {QStringLiteral("ar")});
  const auto [arabicMirrored, arabicPlaces] = places();
  EXPECT_FALSE(englishMirrored);
  EXPECT_TRUE(arabicMirrored);
  EXPECT_EQ(arabicPlaces, englishPlaces);
}

// Where each place between two letters of a text box is drawn, left to
// right: the first and the last are the ends of the ink of its lines.
std::pair<int, int> DrawnSpan(QPlainTextEdit& memo) {
  std::pair<int, int> span{memo.viewport()->width(), 0};
  QTextCursor cursor(memo.document());
  for (int place = 0; place < memo.document()->characterCount(); ++place) {
    cursor.setPosition(place);
    const int x = memo.cursorRect(cursor).left();
    span = {std::min(span.first, x), std::max(span.second, x)};
  }
  return span;
}

// The about and help texts show whole lines inside their boxes, read from
// the right in Arabic, from the start, and after the keys walked them (a
// screen reader's player reads line by line, to the end of a line).
TEST_F(TranslationTest, TextBoxesShowWholeLinesInEitherDirection) {
  const std::vector<std::vector<Qt::Key>> walks = {{},
                                                   {Qt::Key_Down, Qt::Key_Down, Qt::Key_End},
                                                   {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Home}};
  for (const char* language : {"ar", "en"}) {
    TTranslations::Install(Application(), {QLatin1String(language)});
    TFormScreen window;
    window.show();
    for (const auto& [page, name] :
         {std::pair{window.TabAbout, "about"}, std::pair{window.TabHelp, "help"}}) {
      window.ShowScreen(page);
      auto* memo = TFormScreen::ScreenOf(page)->findChild<QPlainTextEdit*>();
      ASSERT_NE(memo, nullptr);
      QCoreApplication::processEvents();
      const int width = memo->viewport()->width();
      for (std::size_t walk = 0; walk < walks.size(); ++walk) {
        SCOPED_TRACE(std::string(language) + " " + name + ", walk " + std::to_string(walk));
        for (Qt::Key key : walks[walk])
          QTest::keyClick(memo, key);
        const auto [left, right] = DrawnSpan(*memo);
        EXPECT_GE(left, 0) << "cut at the left edge";
        EXPECT_LE(right, width) << "cut at the right edge";
        EXPECT_GT(right - left, width / 2) << "no line reaches across the box";
        // The lines start at the side they are read from.
        constexpr int Slack = 6;
        if (std::string(language) == "ar")
          EXPECT_GE(right, width - Slack) << "not read from the right";
        else
          EXPECT_LE(left, Slack) << "not read from the left";
      }
    }
  }
}

// The help's arrows sit at the end of its lines, never at their start: in
// Arabic on the left, mirrored as Qt mirrors a scroll bar, with the text and
// arrows in English's places mirrored, so the lines keep English's clearance
// from them.
TEST_F(TranslationTest, HelpArrowsSitWhereTheLinesEnd) {
  struct TSide {
    QRect Text;
    QRect Up;
    QRect Down;
    // From the arrows to the side of the text box that faces them, to the
    // nearest place of any line, and to the side the lines start from.
    int BoxClearance;
    int NearestLine;
    int LineStart;
  };
  const auto measure = [](const char* language) {
    TTranslations::Install(Application(), {QLatin1String(language)});
    TFormScreen window;
    window.show();
    window.ShowScreen(window.TabHelp);
    QCoreApplication::processEvents();
    TFrameHelp& help = *window.FrameHelp;
    const int margin = int(help.MemoText->document()->documentMargin());
    const QRect text =
        QRect(help.MemoText->viewport()->mapTo(&help, QPoint()), help.MemoText->viewport()->size())
            .adjusted(margin, 0, -margin, 0);
    auto [left, right] = DrawnSpan(*help.MemoText);
    left += text.left() - margin;
    right += text.left() - margin;
    const QRect up = help.ImageScrollUp->geometry();
    const int start = help.isRightToLeft() ? right : left;
    const auto from = [&up](int x) { return x > up.center().x() ? x - up.right() - 1 : up.left() - x - 1; };
    const int box = up.left() > text.center().x() ? from(text.right()) : from(text.left());
    return TSide{text,       up, help.ImageScrollDown->geometry(), box, std::min(from(left), from(right)),
                 from(start)};
  };
  const TSide english = measure("en");
  const TSide arabic = measure("ar");
  const auto mirrored = [](const QRect& place) {
    return QRect(TFrameScreen::Width - place.x() - place.width(), place.y(), place.width(), place.height());
  };
  EXPECT_GT(english.Up.left(), english.Text.center().x()) << "English has its arrows on the right";
  EXPECT_EQ(arabic.Up, mirrored(english.Up));
  EXPECT_EQ(arabic.Down, mirrored(english.Down));
  EXPECT_EQ(arabic.Text, mirrored(english.Text));
  for (const auto& [side, name] : {std::pair{english, "English"}, std::pair{arabic, "Arabic"}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(side.BoxClearance, english.BoxClearance);
    EXPECT_GE(side.NearestLine, english.BoxClearance) << "a line runs into the arrows";
    // The lines start at the far side of the box.
    constexpr int Slack = 6;
    EXPECT_GE(side.LineStart, side.Text.width() - Slack) << "the lines start beside the arrows";
  }
}

// The plural forms of one message as a language's file has them.
QStringList FormsInFile(const QString& language, const QString& source) {
  QFile file(qEnvironmentVariable("DRUVELO_SOURCE_DIR") +
             QStringLiteral("/i18n/druvelo_%1.ts").arg(language));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QXmlStreamReader xml(&file);
  bool inMessage = false;
  QStringList forms;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    if (xml.name() == QLatin1String("source"))
      inMessage = xml.readElementText() == source;
    else if (inMessage && xml.name() == QLatin1String("numerusform"))
      forms << xml.readElementText();
    else if (inMessage && xml.name() == QLatin1String("message"))
      break;
  }
  return forms;
}

struct TPlural {
  const char* Language;
  int Count;
  int Form;
};

// Russian has three forms (1 and 21; 2; 5), Arabic six (0; 1; 2; 3 to 10;
// 11 to 99; 100 to 102), English two.
TEST_F(TranslationTest, CountsTakeTheirLanguagesPluralForm) {
  const char* const source = "The dealer exchanges %n card(s).";
  const TPlural plurals[] = {
      {"ru", 1, 0}, {"ru", 2, 1}, {"ru", 5, 2},  {"ru", 21, 0},  {"ar", 0, 0}, {"ar", 1, 1},
      {"ar", 2, 2}, {"ar", 3, 3}, {"ar", 11, 4}, {"ar", 100, 5}, {"en", 1, 0}, {"en", 2, 1},
  };
  for (const TPlural& plural : plurals) {
    SCOPED_TRACE(std::string(plural.Language) + " " + std::to_string(plural.Count));
    const QStringList forms = FormsInFile(QLatin1String(plural.Language), QLatin1String(source));
    ASSERT_GT(forms.size(), plural.Form);
    ASSERT_FALSE(forms[plural.Form].isEmpty()) << "the form is not translated yet";
    TTranslations::Install(Application(), {QLatin1String(plural.Language)});
    QString expected = forms[plural.Form];
    expected.replace(QLatin1String("%n"), QString::number(plural.Count));
    EXPECT_EQ(QCoreApplication::translate("TGameAnnouncer", source, nullptr, plural.Count), expected);
  }
}

// The languages the game ships, from their files.
QStringList ShippedLanguages() {
  QStringList languages;
  const QDir folder(qEnvironmentVariable("DRUVELO_SOURCE_DIR") + QStringLiteral("/i18n"));
  for (const QString& name : folder.entryList({QStringLiteral("druvelo_*.ts")}, QDir::Files, QDir::Name)) {
    const QString language = name.mid(8, name.size() - 8 - 3);
    if (language != QLatin1String("en"))
      languages << language;
  }
  return languages;
}

// The letter after a single &, lower-cased; none when there is none.
QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&'))
      continue;
    if (text[i + 1] != QLatin1Char('&'))
      return text[i + 1].toLower();
    ++i;
  }
  return {};
}

// Alt and a letter open one menu of the bar, or one command of the open
// menu, in every language: each has its letter, and no two share it.
TEST_F(TranslationTest, EveryMenuHasItsOwnMnemonicInEveryLanguage) {
  const QStringList languages = ShippedLanguages();
  ASSERT_FALSE(languages.isEmpty());
  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    TTranslations::Install(Application(), {language});
    TFormScreen window;
    std::vector<QStringList> groups = {{window.MenuGame->title(), window.MenuHelp->title()}};
    for (QMenu* menu : {window.MenuGame, window.MenuHelp}) {
      QStringList commands;
      for (QAction* action : menu->actions())
        if (!action->isSeparator())
          commands << action->text();
      groups.push_back(commands);
    }
    for (const QStringList& group : groups) {
      std::map<QChar, QString> taken;
      for (const QString& text : group) {
        const QChar letter = Mnemonic(text);
        EXPECT_FALSE(letter.isNull()) << text.toStdString() << " has no mnemonic";
        if (letter.isNull())
          continue;
        const auto [where, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << text.toStdString() << " and " << where->second.toStdString()
                           << " share a letter";
      }
    }
  }
}

// --- The pseudo-language -------------------------------------------------------

// Under the pseudo-language every letter of a translated text is accented,
// so two plain letters in a row are English that missed its translation;
// the game's name and its addresses are the same in every language.
bool HasEnglish(QString text) {
  for (const char* same : {"team@druvelo.example.org", "https://druvelo.example.org", "Druvelo"})
    text.remove(QLatin1String(same));
  static const QRegularExpression plainWord(QStringLiteral("[A-Za-z]{2,}"));
  return text.contains(plainWord);
}

// The game in one language, its clocks stopped, with what it says recorded.
struct SpokenTest : TranslationTest {
  std::unique_ptr<TFormScreen> window;
  TFrameGame* game = nullptr;
  QStringList said;

  void Open(const char* language) {
    window.reset();
    said.clear();
    TTranslations::Install(Application(), {QLatin1String(language)});
    window = std::make_unique<TFormScreen>();
    game = window->FrameGame;
    game->Timer->stop();
    game->FFindData = [] { return QString(); };
    game->FPause = [](int) {};
    game->FMessage = [](const QString&) {};
    game->FAnnouncer->FSay = [this](const QString& text) { said << text; };
  }
  void TearDown() override {
    window.reset();
    TranslationTest::TearDown();
  }
};

// Inside a sentence a card reads as the sentence needs it, in the hint's
// list as in the spoken refusal of a fourth mark: in small letters, with the
// article of the Romance languages and Dutch, and after a dash in Polish.
// English reads as it always has.
TEST_F(SpokenTest, CardsInsideASentenceReadAsPartOfIt) {
  const struct {
    const char* Language;
    const char* Hint;
    const char* NotMarked;
  } cases[] = {
      {"en", "Hint: exchange Ace of diamonds, Two of clubs and Six of diamonds, gain -1.29 on average.",
       "Ace of hearts not marked: 3 cards are marked already."},
      {"fr",
       "Conseil\u00a0: échangez l’as de carreau, le deux de trèfle et le six de carreau, gain moyen -1,29.",
       "Impossible de marquer l’as de cœur\u00a0: déjà 3 cartes marquées."},
      {"es",
       "Pista: ganancia media de -1,29 si cambias el as de diamantes, el dos de tréboles y el seis de "
       "diamantes.",
       "No puedes marcar el as de corazones: ya hay 3 cartas marcadas."},
      {"it", "Consiglio: cambia l’asso di quadri, il due di fiori e il sei di quadri, guadagno medio -1,29.",
       "Non puoi segnare l’asso di cuori: hai già segnato 3 carte."},
      {"pt_BR", "Dica: troque o ás de ouros, o dois de paus e o seis de ouros, ganho médio de -1,29.",
       "Não dá para marcar o ás de copas: já há 3 cartas marcadas."},
      {"nl", "Tip: ruil de ruitenaas, de klaveren twee en de ruiten zes, gemiddelde winst -1,29.",
       "Kan de hartenaas niet markeren: er zijn al 3 kaarten gemarkeerd."},
      {"pl", "Rada: do wymiany – as karo, dwójka trefl i szóstka karo; średni zysk -1,29.",
       "Nie można zaznaczyć: as kier. Zaznaczone są już 3 karty."},
      {"tr", "İpucu: karo ası, sinek ikilisi ve karo altılısı değişsin, ortalama kazanç -1,29.",
       "İşaretlenmedi: kupa ası. Zaten 3 kart işaretli."},
      {"ru", "Совет (в среднем -1,29): на обмен — бубновый туз, трефовая двойка и бубновая шестёрка.",
       "Не отмечено: червовый туз. Уже отмечены 3 карты."},
      {"uk", "Порада (у середньому -1,29): на обмін — бубновий туз, трефова двійка та бубнова шістка.",
       "Не позначено: чирвовий туз. Уже позначені 3 карти."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Language);
    Open(c.Language);
    const THint hint{THintPlay::Exchange, {{1, 1, false}, {2, 2, false}, {1, 6, false}}, -129};
    EXPECT_EQ(TGameWords::Hint(hint), QString::fromUtf8(c.Hint));
    // Three cards marked, and a press on the ace of hearts in the fourth slot.
    for (int slot = 1; slot <= HandSize; ++slot)
      game->FRules.FPlayerHand[slot] = TCard{static_cast<std::uint8_t>(slot == 4 ? 3 : 2),
                                             static_cast<std::uint8_t>(slot == 4 ? 1 : slot + 1), slot < 4};
    game->FAnnouncer->Marked(4, false);
    game->FAnnouncer->Flush();
    EXPECT_EQ(said, QStringList{QString::fromUtf8(c.NotMarked)});
  }
}

// Arabic writes its numbers with its own digits: every number of a sentence
// alike, those of the hint as those of the money, the bet and the places.
TEST_F(SpokenTest, ArabicWritesEveryNumberWithItsOwnDigits) {
  const QRegularExpression western(QStringLiteral("[0-9]"));
  Open("ar");
  const QString raise = TGameWords::Hint({THintPlay::Raise, {}, 495});
  EXPECT_TRUE(raise.contains(QStringLiteral("٥")) && raise.contains(QStringLiteral("٤٫٩٥")))
      << raise.toStdString();
  game->FRules.FMoney = -4;
  game->FRules.FBank = 107;
  game->FRules.FBet = 3;
  game->FAnnouncer->NewGame();
  game->FAnnouncer->BetRaised();
  game->FAnnouncer->BetAtMost();
  THand dealt = game->FRules.FPlayerHand;
  dealt[2].Selected = true;
  game->FRules.FPlayerHand[2] = TCard{4, 6, false};
  game->FAnnouncer->Exchanged(dealt);
  game->FAnnouncer->Flush();
  const QString spoken = said.join(QLatin1Char(' ')) + raise + game->FAnnouncer->WhereAmI();
  EXPECT_FALSE(spoken.contains(western)) << spoken.toStdString();
  for (const char* digits : {"١٠٧", "٣", "٢"})
    EXPECT_TRUE(spoken.contains(QString::fromUtf8(digits))) << digits << " in " << spoken.toStdString();
}

struct PseudoTest : TranslationTest {
  std::unique_ptr<TFormScreen> window;
  TFrameGame* game = nullptr;
  std::map<QString, QString> english; // text, where it was met

  void SetUp() override {
    ASSERT_EQ(TTranslations::Install(Application(), {QStringLiteral("xx")}).toStdString(), "xx");
    window = std::make_unique<TFormScreen>();
    game = window->FrameGame;
    for (TFrameScreen* screen :
         {static_cast<TFrameScreen*>(window->FrameIntro), static_cast<TFrameScreen*>(game),
          static_cast<TFrameScreen*>(window->FrameHelp), static_cast<TFrameScreen*>(window->FrameAbout1)})
      screen->Timer->stop();
    game->FFindData = [] { return QString(); };
    game->FPause = [](int) {};
    game->FMessage = [this](const QString& text) { Check(text, "a message"); };
    game->FAnnouncer->FSay = [this](const QString& text) { Check(text, "a spoken sentence"); };
  }
  void TearDown() override {
    window.reset();
    TranslationTest::TearDown();
  }

  void Check(const QString& text, const char* where) {
    if (HasEnglish(text))
      english.emplace(text, QLatin1String(where));
  }

  // What the window shows and tells a screen reader at this moment: every
  // widget's text, tooltip and accessible name and description, and the
  // accessible tree's, which holds what is only painted (cards, hands,
  // buttons).
  void CheckWindow() {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (auto* label = qobject_cast<QLabel*>(widget))
        Check(label->text(), "a label");
      if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        Check(memo->toPlainText(), "a text");
      Check(widget->toolTip(), "a tooltip");
      Check(widget->accessibleName(), "an accessible name");
      Check(widget->accessibleDescription(), "an accessible description");
    }
    for (QMenu* menu : {window->MenuGame, window->MenuHelp}) {
      Check(menu->title(), "a menu");
      for (QAction* action : menu->actions())
        Check(action->text(), "a menu command");
    }
    CheckAccessible(QAccessible::queryAccessibleInterface(window.get()));
  }
  void CheckAccessible(QAccessibleInterface* object) {
    if (!object)
      return;
    if (object->object() != window.get())
      Check(object->text(QAccessible::Name), "an accessible name");
    Check(object->text(QAccessible::Description), "an accessible description");
    for (int i = 0; i < object->childCount(); ++i)
      CheckAccessible(object->child(i));
  }
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      game->TimerTimer();
      CheckWindow();
    }
  }
  void Deal() { Tick(60 - game->FPhaseTicks); }
};

TEST_F(PseudoTest, NoEnglishLeftOnAnyScreenMenuMessageOrSentence) {
  QAccessible::setActive(true);
  CheckWindow(); // the intro
  window->ShowScreen(window->TabHelp);
  CheckWindow();
  window->ShowScreen(window->TabAbout);
  CheckWindow();
  window->ShowScreen(window->TabGame);
  Deal();
  // A turn with every press: a card marked and unmarked, a fourth refused,
  // the bet raised past its top, the hint in both phases, both accepts, on
  // to the showdown and its result.
  for (int target : {1, 1, 1, 2, 3, 4})
    game->PressTarget(target);
  game->AskHint();
  game->WaitForHint();
  Tick();
  for (int press = 0; press < 5; ++press)
    game->PressTarget(TargetBet);
  game->PressTarget(TargetAccept);
  Tick(50);
  game->AskHint();
  game->WaitForHint();
  Tick();
  game->PressTarget(TargetAccept);
  Tick(50 + 50 + 10 + 2);
  Check(game->FAnnouncer->WhereAmI(), "where the player is");
  // The end of a game, lost with the last money against a straight: its
  // message, and the next game's first sentences.
  for (int tick = 0; tick < 400 && game->FPhase != PhasePlayerChooses; ++tick)
    Tick();
  game->FRules.FMoney = 0;
  for (int slot = 1; slot <= HandSize; ++slot) {
    game->FRules.FPlayerHand[slot] = TCard{1, static_cast<std::uint8_t>(slot == HandSize ? 6 : slot), false};
    game->FRules.FDealerHand[slot] = TCard{2, static_cast<std::uint8_t>(slot), false};
  }
  game->PressTarget(TargetAccept);
  Tick(50);
  game->PressTarget(TargetAccept);
  Tick(50 + 50 + 10 + 2);
  EXPECT_EQ(game->FRules.FMoney, StartMoney) << "the game ended and a new one began";
  for (const auto& [text, where] : english)
    ADD_FAILURE() << where.toStdString() << " in English: " << text.toStdString();
  QAccessible::setActive(false);
}

} // namespace
