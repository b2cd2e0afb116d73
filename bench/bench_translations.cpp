// Choosing and installing the player's language at start-up, against the
// time to the first frame: English installs only the small file of its
// plural forms; another language its own file and Qt's.
#include "screens/Translations.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void Install(benchmark::State& state, const char* language) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        TTranslations::Install(*QCoreApplication::instance(), {QLatin1String(language)}));
}

BENCHMARK_CAPTURE(Install, English, "en")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Install, German, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Install, Arabic, "ar")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
