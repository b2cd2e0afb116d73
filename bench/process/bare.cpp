// The baseline: a bare Qt program with the game's window size, a menu bar and
// a status bar, whose central widget repaints itself 50 times a second.
#include "bench/process/Probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>

namespace {

class TBareTable : public QWidget {
public:
  explicit TBareTable(QWidget* parent) : QWidget(parent) {
    setFixedSize(400, 300);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, [this] { repaint(); });
    FTimer.start(20);
  }
  QTimer FTimer;

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(82, 119, 88));
  }
};

} // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.menuBar()->addMenu(QStringLiteral("Game"))->addAction(QStringLiteral("New"));
  window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
  window.statusBar()->showMessage(QStringLiteral(" "));
  auto* table = new TBareTable(&window);
  window.setCentralWidget(table);
  window.setFixedSize(410, 329);
  return TProbe::Run(&window, &table->FTimer, argc, argv);
}
