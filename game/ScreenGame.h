#pragma once

// The game screen: the green table with both hands, the Accept and Bet
// buttons and the chips of the bet, the side panel with the bank and the
// player's money, the turn sequencer that runs on the screen's 20 ms tick,
// and the game's sounds and music.

#include "engine/Hint.h"
#include "engine/Rules.h"
#include "game/TablePainter.h"
#include "screens/Pictures.h"
#include "screens/ScreenFrame.h"
#include "sound/AudioDevice.h"

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class QKeyEvent;
class QLabel;
class QPainter;
class TGameAccessibility;
class TGameAnnouncer;
class TImage;
class TPaintBox;
class TResources;
struct Mix_Chunk;

// The phases of a turn, FPhase: 0 while a finished game's message is open,
// then the dealing, the player's two chances, the dealer's turn, a short
// pause and the showdown.
constexpr std::uint8_t PhaseOver = 0;
constexpr std::uint8_t PhaseDealing = 1;
constexpr std::uint8_t PhasePlayerChooses = 2;
constexpr std::uint8_t PhasePlayerDrawn = 3;
constexpr std::uint8_t PhasePlayerRaises = 4;
constexpr std::uint8_t PhaseDealerChooses = 5;
constexpr std::uint8_t PhaseDealerDraws = 6;
constexpr std::uint8_t PhaseBeforeShowdown = 7;
constexpr std::uint8_t PhaseShowdown = 8;

enum class TFace { Down, Up };

// What the keyboard presses on the table, in the order Tab visits it: the
// player's cards by their slots 1 to 5, then Bet, then Accept. None until
// the first Tab, so that mouse play never shows a focus ring.
constexpr int TargetNone = 0;
constexpr int TargetBet = HandSize + 1;
constexpr int TargetAccept = HandSize + 2;
// Not a place on the table: what the hint key asks for.
constexpr int TargetHint = HandSize + 3;

class TFrameGame : public TFrameScreen {
  Q_OBJECT

public:
  // The back, then every face.
  static constexpr int CardPictureCount = 1 + DeckSize;
  // The dealing fans out the player's backs, then the dealer's, each row
  // over this many ticks.
  static constexpr int DealSpreadTicks = 28;

  explicit TFrameGame(QWidget* parent = nullptr);
  ~TFrameGame() override;

  // The turn: the first activation sets the table up and starts the first
  // game; the tick runs the turn from then on, whichever screen is current.
  void Activate() override;
  void TimerTimer() override;
  void NextPhase();
  // The two phases that wait for the player: the choice of the exchange and
  // the second chance to raise. Bet, Accept and the hint act only in them.
  bool PlayerDecides() const;
  void NewGame();
  void ImageBetClick();
  void ImageAcceptClick();
  void Showdown();
  // Every text of the status bar goes through here, so that a screen reader
  // says it when it changes.
  void ShowStatus(const QString& text);

  // The table view: painting and the player's presses.
  void PaintBoxScreenPaint(QPainter& canvas);
  void DrawCard(QPainter& canvas, TSide row, TFace face, const TCard& card, int column);
  void PaintBoxScreenMouseDown(int x, int y);
  void PaintBoxBetPaint(QPainter& canvas);
  void PaintBoxAcceptButtonPaint(QPainter& canvas);
  void PaintBoxBetButtonPaint(QPainter& canvas);
  void PaintBoxAcceptButtonMouseDown(TPaintBox* sender);
  void PaintBoxAcceptButtonMouseUp(TPaintBox* sender);
  // Where a card of a row is drawn now, in card-area coordinates (its place
  // when nothing is drawn there), and where a press on the player's card in
  // a slot counts: the place of the unmarked card.
  QRect CardRect(TSide row, int slot) const;
  // The two hands lie on the table from the deal to the end of the showdown;
  // the dealer's turns face up when it makes its exchange.
  bool HandsOnTable() const;
  TFace FaceOf(TSide row) const;
  // A card of a row as its picture shows it now: its value and suit in
  // words, a face-down card, or an empty place. The announcements and the
  // screen reader's view of the table name cards by it.
  QString CardText(TSide row, int slot) const;
  static QRect PlayerPlace(int slot);
  QRect HandNameRect(TSide row) const;

  // The keyboard and assistive technology act through the mouse's own
  // handlers: a key or an action presses a card or clicks a button, and the
  // phase decides as it does for the mouse. FrameKeyDown answers whether it
  // took the key; the window hands it only what it does not take itself.
  bool FrameKeyDown(const QKeyEvent& event);
  void PressTarget(int target);
  void MoveKeyFocus(int step);

  // The hint (H): the exact best play for the cards the player knows, worked
  // out off the user-interface thread and shown by the tick in place of the
  // prompt, until the phase changes or HintTicks have passed. An answer for
  // an earlier phase or turn is dropped. ShowHint is the one way a hint
  // reaches the status bar, RestorePrompt the one way the prompt returns.
  static constexpr int HintTicks = 250;
  // What the hint is asked: in the choice of the exchange (Exchange) the
  // hand, at the second chance to raise also the hand as dealt and the bet.
  struct THintQuestion {
    bool Exchange;
    THand Dealt;
    THand Hand;
    std::int32_t Bet;
  };
  void AskHint();
  void ShowHint(const QString& text);
  void RestorePrompt();
  // Blocks until every hint being worked out is ready; the next tick shows
  // it. For tests, which must not wait on a clock.
  void WaitForHint();
  //   FWorkOutHint: the engine's answer to a question; it may throw, and
  //     runs beside the user-interface thread, so it holds nothing of the
  //     screen.
  //   FRunAside: starts work on a thread of its own that nobody waits for;
  //     false when no thread could start.
  std::function<THint(const THintQuestion&)> FWorkOutHint;
  std::function<bool(std::function<void()>)> FRunAside;

  // The sound: the device is opened and the sounds decoded once, at the
  // first activation; the device is held until the program ends, the
  // sounds until the screen goes, and the archive only while they are
  // decoded.
  void OpenAudio();
  void LoadSounds();

  // Where data.dat is taken from: the working directory, then beside the
  // program, then the installed data directory. Empty when it is nowhere.
  static QString FindDataFile();
  static QString InstalledDataDir();

  // The controls, in their stacking order on the table.
  QWidget* PanelScreen;
  TPaintBox* PaintBoxScreen;
  QLabel* LabelWinLose;
  TPaintBox* PaintBoxBet;
  TPaintBox* PaintBoxAcceptButton;
  TPaintBox* PaintBoxBetButton;
  QWidget* PanelSide;
  QLabel* LabelBank;
  QLabel* LabelScore;
  TImage* Image1;
  // Index 0 is the back, (suit - 1) * 6 + value the face of a card.
  std::array<TLazyPicture, CardPictureCount> ImagesDeck;

  std::uint8_t FPhase = 0;
  std::int32_t FPhaseTicks = 0;
  TRules FRules;
  Mix_Chunk* FSoundBet = nullptr;
  Mix_Chunk* FSoundSelect = nullptr;
  Mix_Chunk* FSoundShuffle = nullptr;
  Mix_Chunk* FSoundPlayerWins = nullptr;
  Mix_Chunk* FSoundDealerWins = nullptr;
  Mix_Chunk* FSoundDraw = nullptr;
  Mix_Chunk* FSoundAccept = nullptr;
  Mix_Chunk* FMusic = nullptr;
  bool FAcceptDown = false;
  bool FBetDown = false;
  // The first activation is done: the sound is open, the table set up and
  // the first game started. The tick does nothing before.
  bool FReady = false;
  // Opened at the first activation, and again whenever the sound server
  // returns after going away.
  TAudioDevice FAudio;
  int FKeyFocus = TargetNone;
  // Tells a screen reader of the changes that the painting shows, and says
  // what happens on the table in words.
  std::unique_ptr<TGameAccessibility> FAccessibility;
  // The answer of a hint being worked out, for the phase it answers. The
  // thread that works it out owns the other end: a screen that goes drops
  // the answer without waiting for it.
  struct THintJob {
    std::uint32_t PhaseSerial;
    std::future<THint> Answer;
  };
  std::vector<THintJob> FHintJobs;
  std::unique_ptr<TGameAnnouncer> FAnnouncer;

  // What the screen asks of its surroundings. The main window sets the
  // status text; the others have real defaults that tests replace.
  //   FOnStatus: the prompt in the status bar.
  //   FPause: blocks the user-interface thread; nothing is handled meanwhile
  //     and missed ticks are not made up.
  //   FMessage: a modal message box. While it is open the other screens'
  //     clocks keep firing, and so does this screen's, unless the box was
  //     opened from its own tick (the end of a game), which Qt does not
  //     enter again before it returns.
  //   FFindData: the path of data.dat, empty when there is none.
  //   FOnSound: told of every sound started (channel, entry name, loops),
  //     whether or not that sound could be decoded.
  std::function<void(const QString&)> FOnStatus;
  std::function<void(int ms)> FPause;
  std::function<void(const QString&)> FMessage;
  std::function<QString()> FFindData;
  std::function<void(int channel, const QString& name, int loops)> FOnSound;

protected:
  void resizeEvent(QResizeEvent* event) override;
  // The table takes the keyboard's focus whenever it comes into view, so
  // that a screen reader says where the player is.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  // The painter reads the pictures and the state it paints.
  friend class TTablePainter;

  // The tool strip, the side panel's pictures, and the hidden holders of
  // the pictures the table is painted with.
  TImage* ImageSlots;
  TImage* ImageTools;
  TImage* ImageAccept;
  TImage* ImageBet;
  TImage* ImageBank;
  TImage* ImageScore;
  TImage* Image2;
  // Empty once the sounds are decoded: they keep nothing of its buffer.
  std::unique_ptr<TResources> FResources;
  // The hand as the player's exchange took it, its given-up cards marked.
  THand FPlayerDealt;
  // Counts the phases begun, so that a hint knows which one it answers.
  std::uint32_t FPhaseSerial = 0;
  // Ticks left of the hint on show; 0 while the prompt is shown.
  int FHintTicks = 0;
  TTablePainter FPainter{*this};

  void CreateControls();
  void SetUpPanels();
  void WordButtons();
  void EndGame(const QString& message);
  void ShowResult();
  void ShowMoney();
  void ShowLabelWinLose();
  void RepaintTable();
  void StartSound(Mix_Chunk* TFrameGame::*sound);
  void SetVolumes();
  void KeepSoundPlaying();
  void ClickButton(TPaintBox* box);
  void TellAccessibility();
  void SetUpHint();
  void TickHint();
  void EndHint();
  static QString PromptOf(std::uint8_t phase);
};
