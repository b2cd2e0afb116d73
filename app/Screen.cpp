#include "app/Screen.h"
#include "app/MnemonicStyle.h"
#include "app/TitleBar.h"

#include "game/ScreenGame.h"
#include "screens/FittedLabel.h"
#include "screens/Fonts.h"
#include "screens/ProgramIcon.h"
#include "screens/ScreenAbout.h"
#include "screens/ScreenHelp.h"
#include "screens/ScreenIntro.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

TFormScreen* FormScreen = nullptr;

namespace {

constexpr int WindowFontPx = 11;
// A hint longer than the status bar is set smaller, down to this size.
constexpr int SmallestStatusPx = 9;
constexpr int PanelWidth = 410;
constexpr int PanelHeight = 310;
constexpr int PanelBevel = 1;
// The intro keeps its own size and sits this far above its page's top edge.
constexpr int IntroTop = -21;

void PaintBlack(QWidget* widget) {
  widget->setAutoFillBackground(true);
  QPalette black = widget->palette();
  black.setColor(QPalette::Window, Qt::black);
  widget->setPalette(black);
}

// The pages take turns in one place, which a screen reader would name
// ("layered pane") on the way to whatever takes the focus on a page; the
// place itself has nothing to say, and is a plain filler to the reader.
const QLatin1String PagesName("TabsScreens");
QAccessibleInterface* PagesInterface(const QString&, QObject* object) {
  auto* pages = qobject_cast<QStackedWidget*>(object);
  if (!pages || pages->objectName() != PagesName)
    return nullptr;
  return new QAccessibleWidget(pages, QAccessible::Client);
}

// A page of the screens: black wherever its screen leaves it uncovered.
QWidget* NewPage(QStackedWidget* tabs) {
  auto* page = new QWidget(tabs);
  PaintBlack(page);
  tabs->addWidget(page);
  return page;
}

// The layout keeps the screen filling its page; the first size is given at
// once, because a hidden page is laid out only when it is first shown.
template <typename TScreen> TScreen* FillPage(QWidget* page, QSize pageSize) {
  auto* screen = new TScreen(page);
  screen->resize(pageSize);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(screen);
  return screen;
}

// A window of fixed size: minimise and close, no maximise. Where the window
// draws its own title bar, the compositor draws no frame at all (and Qt keeps
// the frameless hint only without the button hints). A Wayland compositor
// that draws the frame itself is asked for it by Qt, and leaves out the
// maximise button because the window's least and greatest sizes are equal.
Qt::WindowFlags FrameFlags() {
  if (TTitleBar::Wanted())
    return Qt::Window | Qt::FramelessWindowHint;
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

} // namespace

TFormScreen::TFormScreen(QWidget* parent) : QMainWindow(parent, FrameFlags()) {
  FormScreen = this;
  setWindowTitle(QStringLiteral("Druvelo"));
  setWindowIcon(ProgramIcon());
  setFont(UiFont(WindowFontPx));

  // The & marks each caption's mnemonic letter (Alt+G opens Game); the
  // captions read "Game", "New" and so on, and the style decides whether
  // the letter is underlined. New and Exit have the desktop's usual keys.
  MainMenu = menuBar();
  //: The menu bar's first menu. & marks the mnemonic letter, which must differ from Help's.
  MenuGame = MainMenu->addMenu(tr("&Game"));
  //: Game menu: starts a new game. & marks the mnemonic letter, unique within the menu.
  MenuGameNew = MenuGame->addAction(tr("&New"), this, &TFormScreen::MenuGameNewClick);
  MenuGameNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  //: Game menu: ends the program. & marks the mnemonic letter, unique within the menu.
  MenuGameExit = MenuGame->addAction(tr("E&xit"), this, &TFormScreen::MenuGameExitClick);
  // Named outright: a style whose keyboard scheme is Windows' has no key
  // for Quit, and Ctrl+Q is what the Linux desktops use.
  MenuGameExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  //: The menu bar's second menu. & marks the mnemonic letter, which must differ from Game's.
  MenuHelp = MainMenu->addMenu(tr("&Help"));
  //: Help menu: shows the rules. & marks the mnemonic letter, unique within the menu.
  MenuHelpHowToPlay = MenuHelp->addAction(tr("&How to play"), this, &TFormScreen::MenuHelpHowToPlayClick);
  MenuHelpHowToPlay->setShortcut(QKeySequence(Qt::Key_F1));
  //: Help menu: shows who made the game. & marks the mnemonic letter, unique within the menu.
  MenuHelpAbout = MenuHelp->addAction(tr("&About"), this, &TFormScreen::MenuHelpAboutClick);
  for (QAction* command : {MenuGameNew, MenuGameExit, MenuHelpHowToPlay, MenuHelpAbout})
    command->setShortcutContext(Qt::WindowShortcut);
  for (QMenu* menu : {MenuGame, MenuHelp})
    menu->setFont(font());
  FMenuStyle = new TMnemonicStyle(this);
  for (QWidget* menu :
       {static_cast<QWidget*>(MainMenu), static_cast<QWidget*>(MenuGame), static_cast<QWidget*>(MenuHelp)})
    menu->setStyle(FMenuStyle);

  // The prompt lives in a permanent label: a passing status message would be
  // wiped as soon as a menu opens, and the prompt must stay until the game
  // changes it.
  StatusBar = statusBar();
  StatusBar->setSizeGripEnabled(false);
  StatusBar->setFixedHeight(StatusBarHeight);
  StatusBar->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
  StatusPanel = new TFittedLabel(StatusBar, SmallestStatusPx);
  StatusBar->addPermanentWidget(StatusPanel, 1);

  PanelScreen = new QFrame(this);
  PanelScreen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelScreen->setLineWidth(PanelBevel);
  PanelScreen->setFixedSize(PanelWidth, PanelHeight);
  PaintBlack(PanelScreen);
  setCentralWidget(PanelScreen);

  static const bool pagesPlain = [] {
    QAccessible::installFactory(&PagesInterface);
    return true;
  }();
  (void)pagesPlain;
  TabsScreens = new QStackedWidget(PanelScreen);
  TabsScreens->setObjectName(PagesName);
  TabsScreens->setGeometry(PanelBevel, PanelBevel, PanelWidth - 2 * PanelBevel, PanelHeight - 2 * PanelBevel);
  TabIntro = NewPage(TabsScreens);
  TabGame = NewPage(TabsScreens);
  TabHelp = NewPage(TabsScreens);
  TabAbout = NewPage(TabsScreens);

  FrameIntro = new TFrameIntro(TabIntro);
  FrameIntro->setFixedSize(TFrameScreen::Width, TFrameScreen::Height);
  FrameIntro->move(0, IntroTop);
  FrameGame = FillPage<TFrameGame>(TabGame, TabsScreens->size());
  FrameGame->FOnStatus = [this](const QString& text) { StatusPanel->setText(text); };
  FrameHelp = FillPage<TFrameHelp>(TabHelp, TabsScreens->size());
  FrameAbout1 = FillPage<TFrameAbout>(TabAbout, TabsScreens->size());

  // The menu bar sits above the 410 x 329 client area and adds its own
  // height, so the panel and the status bar keep their sizes in any style.
  const int menuHeight = MainMenu->isNativeMenuBar() ? 0 : MainMenu->sizeHint().height();
  const int titleHeight = AddOwnTitleBar();
  setFixedSize(ClientWidth, titleHeight + menuHeight + ClientHeight);
  CentreOnScreen();

  // The four screens' clocks restart together, so that one wake-up of the
  // program serves all their ticks.
  for (TFrameScreen* screen :
       {static_cast<TFrameScreen*>(FrameIntro), static_cast<TFrameScreen*>(FrameGame),
        static_cast<TFrameScreen*>(FrameHelp), static_cast<TFrameScreen*>(FrameAbout1)})
    screen->Timer->start();

  qApp->installEventFilter(this);
  FormCreate();
}

TFormScreen::~TFormScreen() {
  if (FormScreen == this)
    FormScreen = nullptr;
}

// Where the window draws its own title bar (on Wayland, where the compositor
// draws none), the bar sits above the menu bar and the compositor draws no
// frame; answers the bar's height.
int TFormScreen::AddOwnTitleBar() {
  if (!TTitleBar::Wanted())
    return 0;
  auto* titleBar = new TTitleBar(this);
  titleBar->setGeometry(0, 0, ClientWidth, TTitleBar::Height);
  setContentsMargins(0, TTitleBar::Height, 0, 0);
  return TTitleBar::Height;
}

void TFormScreen::FormCreate() {
  // The pages have no tabs to hide: a stacked widget shows only its current page.
  TabsScreens->setCurrentWidget(TabIntro);
  FCurrentScreen = ScreenOf(TabIntro);
  FCurrentScreen->Activate();
  SetMenusEnabled(false);
  FrameIntro->FOnDone = [this] { IntroDone(); };
}

TFrameScreen* TFormScreen::ScreenOf(QWidget* page) {
  return page->findChild<TFrameScreen*>(QString(), Qt::FindDirectChildrenOnly);
}

// The new screen is activated while the old page is still in view; the page
// changes only when the screen is ready, so the game's first set-up (and its
// possible "No sound" message) happens over the intro. The keyboard goes
// with the page to the screen's own control, so that a screen reader reads
// the help or the credits at once and finds the table again after Esc.
void TFormScreen::ShowScreen(QWidget* page) {
  FCurrentScreen->Deactivate();
  SetMenusEnabled(page != TabIntro);
  FCurrentScreen = ScreenOf(page);
  FCurrentScreen->Activate();
  TabsScreens->setCurrentWidget(page);
  FCurrentScreen->setFocus(Qt::OtherFocusReason);
  QTimer::singleShot(0, this, &TFormScreen::TellTextFocus);
}

void TFormScreen::IntroDone() {
  if (FCurrentScreen == FrameIntro)
    ShowScreen(TabGame);
}

// Esc is passed on; the game's own keys are taken by the game while it is
// the current screen, unless the menu bar is being worked from the keyboard.
bool TFormScreen::FormKeyDown(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Escape && FCurrentScreen != FrameIntro) {
    ShowScreen(TabGame);
    return false;
  }
  return FCurrentScreen == FrameGame && !MainMenu->hasFocus() && FrameGame->FrameKeyDown(event);
}

void TFormScreen::MenuGameNewClick() {
  FrameGame->NewGame();
  ShowScreen(TabGame);
}

void TFormScreen::MenuGameExitClick() { close(); }

void TFormScreen::MenuHelpHowToPlayClick() { ShowScreen(TabHelp); }

void TFormScreen::MenuHelpAboutClick() { ShowScreen(TabAbout); }

// A disabled menu must not answer its commands' shortcuts either, so the
// commands are switched with the menus.
void TFormScreen::SetMenusEnabled(bool enabled) {
  for (QMenu* menu : {MenuGame, MenuHelp}) {
    menu->menuAction()->setEnabled(enabled);
    for (QAction* command : menu->actions())
      command->setEnabled(enabled);
  }
}

// Centred means the whole window, frame and title bar included, on the screen
// it opens on. Before it is shown the frame is not known and the window alone
// is centred; a window manager then frames it and reports its new place,
// and the window is centred once more with the frame it now has.
void TFormScreen::CentreOnScreen() {
  const QWindow* handle = windowHandle();
  const QScreen* desktop = handle && handle->screen() ? handle->screen() : screen();
  if (!desktop)
    return;
  const QRect frame = frameGeometry();
  move(desktop->availableGeometry().center() - QRect(QPoint(0, 0), frame.size()).center());
}

void TFormScreen::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (FCentredWithFrame || !isVisible() || frameGeometry() == geometry())
    return;
  FCentredWithFrame = true;
  CentreOnScreen();
}

// A screen reader takes the window's activation for the keyboard's place and
// reads the window. A menu's command runs before its window is active again,
// so a text that took the keyboard from a menu's command would be passed
// over; once the command has ended, the text is told once more as the focus.
void TFormScreen::TellTextFocus() {
  if (FCurrentScreen != FrameHelp && FCurrentScreen != FrameAbout1)
    return;
  if (QWidget* text = focusWidget()) {
    QAccessibleEvent focus(text, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

// The player reached for the menus' keys: their letters are underlined from
// now on.
void TFormScreen::ShowMnemonics() {
  if (FMenuStyle->FShown)
    return;
  FMenuStyle->FShown = true;
  MainMenu->update();
}

// The window's own key preview: every key reaches the window before the
// control with the focus, and is passed on unless the game took it. Keys for
// an open menu or a message box go to their own windows and are not seen here.
bool TFormScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == windowHandle() && watched != nullptr) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.key() == Qt::Key_Alt || key.modifiers().testFlag(Qt::AltModifier))
      ShowMnemonics();
    if (FormKeyDown(key))
      return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
