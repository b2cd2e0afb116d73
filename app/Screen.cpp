#include "app/Screen.h"

#include "game/ScreenGame.h"
#include "screens/Fonts.h"
#include "screens/ProgramIcon.h"
#include "screens/ScreenAbout.h"
#include "screens/ScreenHelp.h"
#include "screens/ScreenIntro.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>

TFormScreen* FormScreen = nullptr;

namespace {

constexpr int WindowFontPx = 11;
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

} // namespace

TFormScreen::TFormScreen(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  FormScreen = this;
  setWindowTitle(QStringLiteral("Druvelo"));
  setWindowIcon(ProgramIcon());
  setFont(UiFont(WindowFontPx));

  MainMenu = menuBar();
  MenuGame = MainMenu->addMenu(QStringLiteral("Game"));
  MenuGameNew = MenuGame->addAction(QStringLiteral("New"), this, &TFormScreen::MenuGameNewClick);
  MenuGameExit = MenuGame->addAction(QStringLiteral("Exit"), this, &TFormScreen::MenuGameExitClick);
  MenuHelp = MainMenu->addMenu(QStringLiteral("Help"));
  MenuHelpHowToPlay =
      MenuHelp->addAction(QStringLiteral("How to play"), this, &TFormScreen::MenuHelpHowToPlayClick);
  MenuHelpHowToPlay->setShortcut(QKeySequence(Qt::Key_F1));
  MenuHelpHowToPlay->setShortcutContext(Qt::WindowShortcut);
  MenuHelpAbout = MenuHelp->addAction(QStringLiteral("About"), this, &TFormScreen::MenuHelpAboutClick);
  for (QMenu* menu : {MenuGame, MenuHelp})
    menu->setFont(font());

  // The prompt lives in a permanent label: a passing status message would be
  // wiped as soon as a menu opens, and the prompt must stay until the game
  // changes it.
  StatusBar = statusBar();
  StatusBar->setSizeGripEnabled(false);
  StatusBar->setFixedHeight(StatusBarHeight);
  StatusBar->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
  StatusPanel = new QLabel(StatusBar);
  StatusBar->addPermanentWidget(StatusPanel, 1);

  PanelScreen = new QFrame(this);
  PanelScreen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  PanelScreen->setLineWidth(PanelBevel);
  PanelScreen->setFixedSize(PanelWidth, PanelHeight);
  PaintBlack(PanelScreen);
  setCentralWidget(PanelScreen);

  TabsScreens = new QStackedWidget(PanelScreen);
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
  setFixedSize(ClientWidth, menuHeight + ClientHeight);
  if (const QScreen* desktop = screen())
    move(desktop->availableGeometry().center() - rect().center());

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
// possible "No sound" message) happens over the intro.
void TFormScreen::ShowScreen(QWidget* page) {
  FCurrentScreen->Deactivate();
  SetMenusEnabled(page != TabIntro);
  FCurrentScreen = ScreenOf(page);
  FCurrentScreen->Activate();
  TabsScreens->setCurrentWidget(page);
}

void TFormScreen::IntroDone() {
  if (FCurrentScreen == FrameIntro)
    ShowScreen(TabGame);
}

void TFormScreen::FormKeyDown(int key) {
  if (key == Qt::Key_Escape && FCurrentScreen != FrameIntro)
    ShowScreen(TabGame);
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

// The window's own key preview: every key reaches the window before the
// control with the focus, and is passed on untouched. Keys for an open menu
// or a message box go to their own windows and are not seen here.
bool TFormScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == windowHandle() && watched != nullptr)
    FormKeyDown(static_cast<QKeyEvent*>(event)->key());
  return QMainWindow::eventFilter(watched, event);
}
