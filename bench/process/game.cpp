// The game as it starts for a player, under the measurement probe: the same
// application object and window as the program's own entry point.
#include "app/Screen.h"
#include "bench/process/Probe.h"
#include "game/ScreenGame.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TFormScreen formScreen;
  auto* game = formScreen.findChild<TFrameGame*>();
  return TProbe::Run(&formScreen, game ? game->Timer : nullptr, argc, argv);
}
