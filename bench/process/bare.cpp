// The baseline: a bare Qt program with the game's window size, a menu bar and
// a status bar, whose central widget repaints itself 50 times a second. It
// links Qt alone; built with DRUVELO_BARE_MIXER it also links SDL2_mixer and
// opens the audio device as it starts, as the game does on its first deal.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

#ifdef DRUVELO_BARE_MIXER
#include <SDL.h>
#include <SDL_mixer.h>
#endif

namespace {

constexpr int TickMs = 20;

class TBareTable : public QWidget {
public:
  explicit TBareTable(QWidget* parent) : QWidget(parent) {
    setFixedSize(400, 300);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, [this] { repaint(); });
    FTimer.start(TickMs);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(82, 119, 88));
  }

private:
  QTimer FTimer;
};

} // namespace

int main(int argc, char** argv) {
#ifdef DRUVELO_BARE_MIXER
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096);
#endif
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.menuBar()->addMenu(QStringLiteral("Game"))->addAction(QStringLiteral("New"));
  window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
  window.statusBar()->showMessage(QStringLiteral(" "));
  window.setCentralWidget(new TBareTable(&window));
  // The game's client area, 410 x 329, with the menu bar on top of it.
  window.setFixedSize(410, window.menuBar()->sizeHint().height() + 329);
  window.show();
  return application.exec();
}
