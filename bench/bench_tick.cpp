// One tick of the game screen: the turn sequencer and the full repaint of
// the table that ends every tick, on Qt's offscreen platform. The budget is
// the 20 ms tick; the goal is under 1 ms. The median of single ticks is
// reported as median_ms, with the share of the budget it takes.
#include "game/ScreenGame.h"
#include "game/ScreenGameControls.h"

#include <QAccessible>
#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr double BudgetMs = 20.0;

// With state.range(0) set, a screen reader listens, as Qt's bridge does
// once one is on: the table's accessibility is then kept current each tick.
void GameTick(benchmark::State& state) {
  TFrameGame screen(nullptr);
  // Turned on once the game is there to hear of it, as a bridge would be.
  QAccessible::setActive(state.range(0) != 0);
  screen.Timer->stop();
  screen.FPause = [](int) {};
  screen.FMessage = [](const QString&) {};
  int paints = 0;
  auto paint = screen.PaintBoxScreen->FOnPaint;
  screen.PaintBoxScreen->FOnPaint = [&paints, paint](QPainter& canvas) {
    ++paints;
    paint(canvas);
  };
  screen.show();
  QApplication::processEvents();
  screen.Activate();

  std::vector<double> ticks;
  for (auto _ : state) {
    // The player answers at once, so that every phase of the turn comes by.
    if (screen.FPhase == 2 || screen.FPhase == 4)
      screen.ImageAcceptClick();
    const auto start = std::chrono::steady_clock::now();
    screen.TimerTimer();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    ticks.push_back(took.count() * 1000.0);
  }
  std::sort(ticks.begin(), ticks.end());
  const double median = ticks.empty() ? 0.0 : ticks[ticks.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["budget_pct"] = 100.0 * median / BudgetMs;
  state.counters["p99_ms"] = ticks.empty() ? 0.0 : ticks[ticks.size() * 99 / 100];
  state.counters["paints_per_tick"] = ticks.empty() ? 0.0 : double(paints) / double(ticks.size());
  QAccessible::setActive(false);
}
BENCHMARK(GameTick)
    ->ArgName("listened")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3200)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  // Headless by default; a real display is used when asked for.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
