#pragma once

// The program's only window. It shows one of four screens at a time on pages
// without tabs and alone decides which one is current: the intro at start,
// then the game, the help text or the about page, as the menus, Esc, F1 and
// the intro's end ask.
//
// The area below the title bar and the menu bar is 410 x 329: the black
// 410 x 310 panel that holds the screens over a 19-pixel status bar. The menu
// bar takes its own height on top of that, as a menu bar outside the client
// area would, so the screens keep their exact size whatever the menu bar's
// height in the current style.

#include <QMainWindow>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenuBar;
class QMenu;
class QStackedWidget;
class QStatusBar;
class TFrameAbout;
class TFrameGame;
class TFrameHelp;
class TFrameIntro;
class TFrameScreen;
class TMnemonicStyle;

class TFormScreen : public QMainWindow {
  Q_OBJECT

public:
  static constexpr int ClientWidth = 410;
  static constexpr int ClientHeight = 329;
  static constexpr int StatusBarHeight = 19;

  explicit TFormScreen(QWidget* parent = nullptr);
  ~TFormScreen() override;

  // The only way the current screen changes.
  void ShowScreen(QWidget* page);
  void IntroDone();
  // Sees every key before the control that has the focus. It takes only the
  // keys that the game screen uses, never Esc; answers whether it took it.
  bool FormKeyDown(const QKeyEvent& event);

  void MenuGameNewClick();
  void MenuGameExitClick();
  void MenuHelpHowToPlayClick();
  void MenuHelpAboutClick();

  // The screen on a page: its first and only child.
  static TFrameScreen* ScreenOf(QWidget* page);

  QMenuBar* MainMenu;
  QMenu* MenuGame;
  QAction* MenuGameNew;
  QAction* MenuGameExit;
  QMenu* MenuHelp;
  QAction* MenuHelpHowToPlay;
  QAction* MenuHelpAbout;
  QStatusBar* StatusBar;
  // The status bar's text: the game screen's prompts and hints, which it alone
  // writes. A permanent label, since an opening menu clears the bar's own
  // message.
  QLabel* StatusPanel;
  QFrame* PanelScreen;
  QStackedWidget* TabsScreens;
  QWidget* TabIntro;
  QWidget* TabGame;
  QWidget* TabHelp;
  QWidget* TabAbout;
  TFrameIntro* FrameIntro;
  TFrameGame* FrameGame;
  TFrameHelp* FrameHelp;
  TFrameAbout* FrameAbout1;

  TFrameScreen* FCurrentScreen = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

private:
  void FormCreate();
  int AddOwnTitleBar();
  void SetMenusEnabled(bool enabled);
  void CentreOnScreen();
  void ShowMnemonics();
  void TellTextFocus();

  // The window has been centred with its frame, which a window manager adds
  // only once the window is shown; without one there is no frame to wait for.
  bool FCentredWithFrame = false;
  // The menus' style, which underlines their keyboard letters only once Alt
  // has been pressed.
  TMnemonicStyle* FMenuStyle = nullptr;
};

// The main window, for the code that needs it without a reference passed
// down; set while the window exists.
extern TFormScreen* FormScreen;
