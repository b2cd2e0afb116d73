#pragma once

// What the whole-process measurements ask of a program under test: the time
// of its first painted frame, its resident memory, and the intervals between
// the handled events of one timer. Shared by the game and the bare program so
// that both are measured the same way.

#include <QObject>
#include <QWidget>
#include <vector>

class TProbe : public QObject {
  Q_OBJECT

public:
  // Modes, from the command line of the probe program:
  //   first-frame          print the wall-clock time of the first frame, quit
  //   run SECONDS          run, then print resident memory and tick figures
  static int Run(QWidget* window, QObject* tickTimer, int argc, char** argv);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* FWindow = nullptr;
  QObject* FTickTimer = nullptr;
  bool FFirstFrame = false;
  bool FPainted = false;
  std::vector<long long> FTickTimes;
};
