// How fast the sound archive loads, against a plain read of the same file
// into memory, and how many lookups by name it answers per second.
#include "archive/Resources.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int EntryCount = 1000;
constexpr std::size_t ArchiveBytes = std::size_t(256) << 20;

std::string EntryName(int i) { return "sound_" + std::to_string(i) + ".wav"; }

// A generated archive of ArchiveBytes of data in EntryCount entries, removed
// at exit.
class TBigArchive {
public:
  TBigArchive() {
    FPath = (std::filesystem::temp_directory_path() / ("druvelo-bench-" + std::to_string(getpid()) + ".dat"))
                .string();
    std::ofstream out(FPath, std::ios::binary);
    out.write("KQZRA\0\0\1", 8);
    const std::size_t entrySize = ArchiveBytes / EntryCount;
    std::vector<char> data(entrySize);
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < EntryCount; ++i) {
      const std::string name = EntryName(i);
      out.put(static_cast<char>(name.size())).write(name.data(), static_cast<std::streamsize>(name.size()));
      const auto size = static_cast<std::uint32_t>(entrySize);
      for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>(size >> shift));
      for (char& byte : data) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        byte = static_cast<char>(state);
      }
      out.write(data.data(), static_cast<std::streamsize>(data.size()));
    }
    FBytes = static_cast<std::size_t>(out.tellp());
  }
  ~TBigArchive() { std::filesystem::remove(FPath); }

  std::string FPath;
  std::size_t FBytes = 0;
};

const TBigArchive& BigArchive() {
  static const TBigArchive archive;
  return archive;
}

struct TFree {
  void operator()(std::uint8_t* bytes) const { std::free(bytes); }
};

// What any program pays to have the file in memory: one buffer, one read.
// The buffer is either a plain new[] or one prepared as the reader prepares
// its own (aligned and advised for huge pages), which leaves the reader's
// own work as the only difference.
std::size_t PlainRead(const std::string& path, bool hugePages) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  std::fseek(file, 0, SEEK_END);
  const auto length = static_cast<std::size_t>(std::ftell(file));
  std::fseek(file, 0, SEEK_SET);
  std::size_t got = 0;
  if (hugePages) {
    constexpr std::size_t HugePageSize = std::size_t(2) << 20;
    const std::size_t capacity = (length + HugePageSize - 1) / HugePageSize * HugePageSize;
    std::unique_ptr<std::uint8_t, TFree> bytes(
        static_cast<std::uint8_t*>(std::aligned_alloc(HugePageSize, capacity)));
    madvise(bytes.get(), capacity, MADV_HUGEPAGE);
    got = std::fread(bytes.get(), 1, length, file);
    benchmark::DoNotOptimize(bytes.get());
  } else {
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[length]);
    got = std::fread(bytes.get(), 1, length, file);
    benchmark::DoNotOptimize(bytes.get());
  }
  std::fclose(file);
  return got;
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// All three in one run, in an order that turns round each iteration, so
// that each follows each of the others equally often: what the one before
// left behind (freed memory, the cache) weighs on every ratio alike. The
// time reported is the load's.
void LoadAgainstPlainRead(benchmark::State& state) {
  const TBigArchive& archive = BigArchive();
  TResources resources;
  double seconds[3] = {0, 0, 0}; // plain read, into the same kind of buffer, load
  int turn = 0;
  for (auto _ : state) {
    double loadSeconds = 0;
    for (int step = 0; step < 3; ++step) {
      const int which = (turn + step) % 3;
      resources.Clear();
      const auto start = std::chrono::steady_clock::now();
      const bool ok =
          which == 2 ? resources.Load(archive.FPath) : PlainRead(archive.FPath, which == 1) == archive.FBytes;
      const double elapsed = Seconds(std::chrono::steady_clock::now() - start);
      if (!ok)
        state.SkipWithError("read failed");
      seconds[which] += elapsed;
      if (which == 2)
        loadSeconds = elapsed;
    }
    turn = (turn + 1) % 3;
    state.SetIterationTime(loadSeconds);
  }
  resources.Clear();
  const double mib =
      static_cast<double>(archive.FBytes) * static_cast<double>(state.iterations()) / (1 << 20);
  state.counters["plain_MiB/s"] = mib / seconds[0];
  state.counters["plain_same_buffer_MiB/s"] = mib / seconds[1];
  state.counters["load_MiB/s"] = mib / seconds[2];
  state.counters["load/plain"] = seconds[0] / seconds[2];
  state.counters["load/plain_same_buffer"] = seconds[1] / seconds[2];
  state.SetBytesProcessed(static_cast<std::int64_t>(archive.FBytes) * state.iterations());
}
BENCHMARK(LoadAgainstPlainRead)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

// Lookups of every entry in three spellings, as the game spells them and
// otherwise.
void Lookups(benchmark::State& state) {
  const TBigArchive& archive = BigArchive();
  TResources resources;
  if (!resources.Load(archive.FPath)) {
    state.SkipWithError("load failed");
    return;
  }
  std::vector<std::string> names;
  for (int i = 0; i < EntryCount; ++i) {
    names.push_back(EntryName(i));
    names.push_back("SOUND_" + std::to_string(i) + ".WAV");
    names.push_back("Sound_" + std::to_string(i) + ".Wav");
  }
  names.push_back("missing.wav");
  for (auto _ : state)
    for (const auto& name : names)
      benchmark::DoNotOptimize(resources.Find(name));
  state.SetItemsProcessed(static_cast<std::int64_t>(names.size()) * state.iterations());
}
BENCHMARK(Lookups);

} // namespace

BENCHMARK_MAIN();
