// druvelo-measure: whole-process figures of the game against bare Qt
// programs that share no code with it, started one after the other in the
// same run and observed from outside: the X server tells when a window is
// mapped and first drawn into, /proc tells the CPU time and the memory.
//
//   druvelo-measure startup RUNS GAME BARE BARE_MIXER
//       exec to the window mapped and to its first changed pixels, and the
//       resident memory in the intro; the median of RUNS interleaved runs
//   druvelo-measure instructions GAME BARE
//       instructions from exec to the first changed pixels, under callgrind
//   druvelo-measure running ROUNDS SECONDS GAME BARE BARE_MIXER DATA.DAT
//       the three side by side, once the first deal is on the table: CPU
//       while waiting, the intervals between frames, the memory by kind
//   druvelo-measure frames SECONDS GAME
//       the time of each frame of GAME (CLOCK_MONOTONIC, ns, one a line) for
//       SECONDS from its first, for a script that changes its surroundings
//       meanwhile (bench/sound_outage)
//
// GAME is the program itself, BARE a bare Qt window (bench_bare), BARE_MIXER
// the same with SDL2_mixer linked and the audio device open. Run under an X
// server (bench/measure starts Xvfb) with SDL_AUDIODRIVER set.
//
// DRUVELO_MEASURE_RUNNER names a program that starts each of them in the
// same process, as `wine` does for a Windows .exe (bench/windows); the
// process watched is then the one that runs the .exe. DRUVELO_MEASURE_SERVER
// names the process id of a server that works for all of them at once, such
// as Wine's wineserver: its CPU over the same spans is printed beside theirs.

#include "archive/Resources.h"
#include "bench/process/ScreenWatch.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <numeric>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int FirstFrameTimeoutMs = 30'000;
constexpr int ValgrindTimeoutMs = 600'000;
// The intro's memory is read this long after its first frame.
constexpr int IntroSampleMs = 1000;
// The intro ends after 5.2 s and the first deal takes a little over a
// second: from here on the game waits for the player.
constexpr int SettleMs = 9000;
constexpr double MiB = 1024.0 * 1024.0;

struct TProgram {
  std::string Label;
  std::string Path;
};

pid_t Spawn(std::vector<std::string> args) {
  if (const char* runner = std::getenv("DRUVELO_MEASURE_RUNNER"); runner && *runner)
    args.insert(args.begin(), runner);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

void SleepUntil(long long ns) {
  const long long left = ns - MonotonicNs();
  if (left > 0) {
    timespec pause{time_t(left / 1'000'000'000), long(left % 1'000'000'000)};
    nanosleep(&pause, nullptr);
  }
}

double Median(std::vector<double> values) {
  if (values.empty())
    return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Resident memory by kind of mapping, from /proc/PID/smaps.
enum TKind { Heap, Shared, Program, Libraries, Files, Other, KindCount };
const char* const KindNames[KindCount] = {
    "heap and anonymous", "shared memory (window image)", "program image",
    "shared libraries",   "other files (fonts, caches)",  "stack and other"};
using TMemory = std::array<double, KindCount>;

TKind KindOf(const std::string& path, const std::string& exe) {
  if (path.empty() || path == "[heap]" || path.rfind("[anon", 0) == 0)
    return Heap;
  if (path.rfind("/SYSV", 0) == 0 || path.rfind("/dev/shm/", 0) == 0 || path.rfind("/memfd:", 0) == 0)
    return Shared;
  // Under Wine the process's own executable is Wine's loader; the program's
  // image is the .exe it maps, and its libraries are the .dll files. What
  // Wine copies out of an image rather than maps counts as anonymous memory.
  const auto endsWith = [&path](const char* suffix) {
    const std::size_t length = std::strlen(suffix);
    return path.size() >= length && strcasecmp(path.c_str() + path.size() - length, suffix) == 0;
  };
  if (path == exe || endsWith(".exe"))
    return Program;
  if (path.find(".so") != std::string::npos || endsWith(".dll"))
    return Libraries;
  if (path[0] == '/')
    return Files;
  return Other;
}

TMemory MemoryOf(pid_t pid) {
  TMemory memory{};
  const std::string proc = "/proc/" + std::to_string(pid);
  char exe[4096] = {};
  if (readlink((proc + "/exe").c_str(), exe, sizeof exe - 1) < 0)
    exe[0] = 0;
  std::ifstream smaps(proc + "/smaps");
  std::string line;
  TKind kind = Other;
  while (std::getline(smaps, line)) {
    const std::size_t colon = line.find(':');
    if (line.rfind("Rss:", 0) == 0) {
      memory[kind] += std::atof(line.c_str() + 4) * 1024.0;
    } else if (colon == std::string::npos || line.find(' ') < colon) {
      // A mapping's header: address perms offset device inode [path].
      std::istringstream fields(line);
      std::string address, perms, offset, device, inode, path;
      fields >> address >> perms >> offset >> device >> inode;
      std::getline(fields >> std::ws, path);
      kind = KindOf(path, exe);
    }
  }
  return memory;
}

double Total(const TMemory& memory) { return std::accumulate(memory.begin(), memory.end(), 0.0); }

// The median of each kind across rounds.
TMemory MedianMemory(const std::vector<TMemory>& rounds) {
  TMemory median{};
  for (int kind = 0; kind < KindCount; ++kind) {
    std::vector<double> values;
    for (const TMemory& round : rounds)
      values.push_back(round[kind]);
    median[kind] = Median(values);
  }
  return median;
}

// CPU time of all the process's threads, in nanoseconds as the scheduler
// counts it, rather than in the clock ticks of /proc/PID/stat.
double CpuSeconds(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double total = 0;
  if (DIR* folder = opendir(tasks.c_str())) {
    while (const dirent* task = readdir(folder)) {
      if (task->d_name[0] == '.')
        continue;
      std::ifstream schedstat(tasks + "/" + task->d_name + "/schedstat");
      double ns = 0;
      if (schedstat >> ns)
        total += ns / 1e9;
    }
    closedir(folder);
  }
  return total;
}

// The shared server of DRUVELO_MEASURE_SERVER, or 0 without one.
pid_t ServerPid() {
  const char* server = std::getenv("DRUVELO_MEASURE_SERVER");
  return server ? pid_t(std::atoi(server)) : 0;
}

int Startup(TScreenWatch& watch, int runs, const std::vector<TProgram>& programs) {
  const std::size_t count = programs.size();
  std::vector<std::vector<double>> mapped(count), pixels(count), intro(count);
  for (int run = -1; run < runs; ++run) {
    // Run -1 warms the file cache; the order turns each run so that none
    // always follows the same one.
    for (std::size_t step = 0; step < count; ++step) {
      const std::size_t index = (step + std::size_t(run + 1)) % count;
      watch.Drain();
      const long long start = MonotonicNs();
      const pid_t pid = Spawn({programs[index].Path});
      const TScreenWatch::TFirstFrame frame = watch.WaitFirstFrame(pid, FirstFrameTimeoutMs);
      if (frame.FirstPixelsNs < 0) {
        Stop(pid);
        std::fprintf(stderr, "%s: no first frame\n", programs[index].Label.c_str());
        return 1;
      }
      SleepUntil(frame.FirstPixelsNs + IntroSampleMs * 1'000'000LL);
      const double resident = Total(MemoryOf(pid));
      Stop(pid);
      if (run < 0)
        continue;
      mapped[index].push_back((frame.MappedNs - start) / 1e6);
      pixels[index].push_back((frame.FirstPixelsNs - start) / 1e6);
      intro[index].push_back(resident / MiB);
    }
  }
  std::printf("Start-up, exec to what the X server sees, median of %d interleaved runs:\n", runs);
  std::printf("  %-12s %10s %16s %12s\n", "program", "mapped ms", "first pixels ms", "RSS 1 s MiB");
  for (std::size_t index = 0; index < count; ++index)
    std::printf("  %-12s %10.1f %16.1f %12.1f\n", programs[index].Label.c_str(), Median(mapped[index]),
                Median(pixels[index]), Median(intro[index]));
  std::printf("startup_ratio %.2f (first pixels, %s / %s, goal <= 1.3); mapped %.2f\n",
              Median(pixels[0]) / Median(pixels[1]), programs[0].Label.c_str(), programs[1].Label.c_str(),
              Median(mapped[0]) / Median(mapped[1]));
  return 0;
}

long long CallgrindTotal(const std::string& file) {
  std::ifstream out(file);
  std::string line;
  long long total = -1;
  while (std::getline(out, line))
    if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
      total = std::atoll(line.c_str() + line.find(':') + 1);
  return total;
}

// The program runs under callgrind until the X server sees its first
// pixels; it is then ended, and callgrind writes its count as it goes. With
// DRUVELO_CALLGRIND_DIR set the profiles are kept there for callgrind_annotate.
long long InstructionsToFirstFrame(TScreenWatch& watch, const TProgram& program) {
  const char* keep = std::getenv("DRUVELO_CALLGRIND_DIR");
  char folder[] = "/tmp/druvelo-measure-XXXXXX";
  if (!keep && !mkdtemp(folder))
    return -1;
  const std::string out = std::string(keep ? keep : folder) + "/callgrind." + program.Label;
  watch.Drain();
  const pid_t pid = Spawn({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, program.Path});
  const TScreenWatch::TFirstFrame frame = watch.WaitFirstFrame(pid, ValgrindTimeoutMs);
  Stop(pid);
  const long long total = frame.FirstPixelsNs < 0 ? -1 : CallgrindTotal(out);
  if (!keep) {
    std::remove(out.c_str());
    rmdir(folder);
  }
  return total;
}

int Instructions(TScreenWatch& watch, const TProgram& game, const TProgram& bare) {
  const long long g = InstructionsToFirstFrame(watch, game);
  const long long b = InstructionsToFirstFrame(watch, bare);
  std::printf("instructions_to_first_frame %s %.1f M %s %.1f M ratio %.2f (callgrind, goal <= 1.5)\n",
              game.Label.c_str(), g / 1e6, bare.Label.c_str(), b / 1e6, double(g) / double(b));
  return g > 0 && b > 0 ? 0 : 1;
}

struct TRunning {
  double Cpu = 0;
  std::vector<double> Intervals;
  TMemory Memory{};
};

// The programs run side by side on the same display, so that whatever else
// loads the machine loads them alike.
std::vector<TRunning> RunSettled(TScreenWatch& watch, const std::vector<TProgram>& programs, int seconds,
                                 double& serverCpu) {
  watch.Drain();
  const long long start = MonotonicNs();
  std::vector<pid_t> pids;
  for (const TProgram& program : programs)
    pids.push_back(Spawn({program.Path}));
  std::map<pid_t, TScreenWatch::TFirstFrame> first = watch.WaitFirstFrames(pids, FirstFrameTimeoutMs);
  SleepUntil(start + SettleMs * 1'000'000LL);
  watch.Drain();
  std::vector<Window> targets;
  std::vector<double> before;
  for (pid_t pid : pids) {
    targets.push_back(first[pid].Target);
    before.push_back(CpuSeconds(pid));
  }
  const pid_t server = ServerPid();
  const double serverBefore = server ? CpuSeconds(server) : 0;
  const long long from = MonotonicNs();
  std::map<Window, std::vector<long long>> frames = watch.Frames(targets, seconds * 1000);
  const double wall = (MonotonicNs() - from) / 1e9;
  serverCpu = server ? (CpuSeconds(server) - serverBefore) / wall : 0;
  std::vector<TRunning> running(programs.size());
  for (std::size_t index = 0; index < pids.size(); ++index) {
    running[index].Cpu = (CpuSeconds(pids[index]) - before[index]) / wall;
    running[index].Memory = MemoryOf(pids[index]);
    const std::vector<long long>& times = frames[targets[index]];
    for (std::size_t i = 1; i < times.size(); ++i)
      running[index].Intervals.push_back((times[i] - times[i - 1]) / 1e6);
  }
  for (pid_t pid : pids)
    Stop(pid);
  return running;
}

// The memory the decoded sounds take: each decoded once and kept.
double DecodedSoundsBytes(const std::string& dataFile) {
  TResources archive;
  if (!archive.Load(dataFile) || Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096) != 0)
    return 0;
  double bytes = 0;
  for (const auto& [name, entry] : archive.Entries()) {
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromMem(entry->FData, entry->FSize), 1)) {
      bytes += chunk->alen;
      Mix_FreeChunk(chunk);
    }
  }
  Mix_CloseAudio();
  return bytes;
}

void PrintIntervals(const std::string& label, std::vector<double> intervals) {
  if (intervals.empty()) {
    std::printf("  %-12s no frames seen\n", label.c_str());
    return;
  }
  double sum = 0;
  for (double interval : intervals)
    sum += interval;
  std::sort(intervals.begin(), intervals.end());
  std::printf("  %-12s %6zu %8.2f %8.2f %8.2f %8.2f\n", label.c_str(), intervals.size(),
              sum / double(intervals.size()), intervals[intervals.size() / 2],
              intervals[intervals.size() * 99 / 100], intervals.back());
}

int Running(TScreenWatch& watch, int rounds, int seconds, const std::vector<TProgram>& programs,
            const std::string& dataFile) {
  const std::size_t count = programs.size();
  std::vector<std::vector<double>> cpu(count), intervals(count);
  std::vector<std::vector<TMemory>> memory(count);
  std::vector<double> serverCpu(rounds);
  for (int round = 0; round < rounds; ++round) {
    const std::vector<TRunning> running = RunSettled(watch, programs, seconds, serverCpu[round]);
    for (std::size_t index = 0; index < count; ++index) {
      cpu[index].push_back(running[index].Cpu);
      intervals[index].insert(intervals[index].end(), running[index].Intervals.begin(),
                              running[index].Intervals.end());
      memory[index].push_back(running[index].Memory);
    }
  }

  std::printf("Waiting in the first turn, side by side, %d s from %d s after exec, median of %d rounds:\n",
              seconds, SettleMs / 1000, rounds);
  for (std::size_t index = 0; index < count; ++index)
    std::printf("  %-12s cpu %.2f %%\n", programs[index].Label.c_str(), 100 * Median(cpu[index]));
  if (ServerPid())
    std::printf("  %-12s cpu %.2f %% (the server all of them share)\n", "server", 100 * Median(serverCpu));
  std::printf("cpu_ratio %.2f (%s / %s repainting at 50 Hz, goal <= 1.0)\n", Median(cpu[0]) / Median(cpu[1]),
              programs[0].Label.c_str(), programs[1].Label.c_str());
  // The programs of one round share the machine's moment, so a round's own
  // ratio is the fairer comparison; the bare program with SDL2_mixer, whose
  // only difference is an idle audio device, shows how far two programs of
  // equal work drift apart in the same rounds.
  for (std::size_t index : {std::size_t{0}, count - 1}) {
    std::vector<double> ratios;
    std::printf("  per round, %s / %s:", programs[index].Label.c_str(), programs[1].Label.c_str());
    for (int round = 0; round < rounds; ++round) {
      ratios.push_back(cpu[index][round] / cpu[1][round]);
      std::printf(" %.2f", ratios.back());
    }
    std::printf("  median %.2f\n", Median(ratios));
  }
  std::printf("Intervals between frames seen by the X server, ms:\n  %-12s %6s %8s %8s %8s %8s\n", "program",
              "count", "mean", "p50", "p99", "max");
  for (std::size_t index = 0; index < count; ++index)
    PrintIntervals(programs[index].Label, intervals[index]);

  std::vector<TMemory> medians;
  for (const auto& rounds : memory)
    medians.push_back(MedianMemory(rounds));
  std::printf("Resident memory after the first deal, MiB, by kind of mapping:\n  %-30s", "kind");
  for (const TProgram& program : programs)
    std::printf(" %12s", program.Label.c_str());
  std::printf(" %12s\n", "game - last");
  for (int kind = 0; kind <= KindCount; ++kind) {
    std::printf("  %-30s", kind < KindCount ? KindNames[kind] : "total");
    for (const TMemory& median : medians)
      std::printf(" %12.1f", (kind < KindCount ? median[kind] : Total(median)) / MiB);
    const double difference = kind < KindCount ? medians.front()[kind] - medians.back()[kind]
                                               : Total(medians.front()) - Total(medians.back());
    std::printf(" %12.1f\n", difference / MiB);
  }
  std::printf("memory_ratio %.2f (%s / %s); %.2f (%s / %s)\n", Total(medians.front()) / Total(medians[1]),
              programs.front().Label.c_str(), programs[1].Label.c_str(),
              Total(medians.front()) / Total(medians.back()), programs.front().Label.c_str(),
              programs.back().Label.c_str());
  const double sounds = DecodedSoundsBytes(dataFile);
  struct stat archive {};
  const double archiveBytes = stat(dataFile.c_str(), &archive) == 0 ? double(archive.st_size) : 0;
  const double over = Total(medians.front()) - Total(medians.back()) - sounds - archiveBytes;
  std::printf("memory_over %.1f MiB (%s - %s - decoded sounds %.1f MiB - data.dat %.1f MiB, goal <= 8)\n",
              over / MiB, programs.front().Label.c_str(), programs.back().Label.c_str(), sounds / MiB,
              archiveBytes / MiB);
  return 0;
}

// Every tick repaints the table, so the frames follow the ticks.
int Frames(TScreenWatch& watch, int seconds, const TProgram& program) {
  const pid_t pid = Spawn({program.Path});
  const TScreenWatch::TFirstFrame first = watch.WaitFirstFrame(pid, FirstFrameTimeoutMs);
  // Held in a variable: inside a range-for, the map that Frames returns would
  // die as soon as its element was taken, before the loop reads it.
  std::map<Window, std::vector<long long>> frames = watch.Frames({first.Target}, seconds * 1000);
  for (long long time : frames[first.Target])
    std::printf("%lld\n", time);
  Stop(pid);
  return first.Target ? 0 : 1;
}

int Usage() {
  std::fputs("usage: druvelo-measure startup RUNS GAME BARE BARE_MIXER | instructions GAME BARE |"
             " running ROUNDS SECONDS GAME BARE BARE_MIXER DATA.DAT | frames SECONDS GAME\n",
             stderr);
  return 2;
}

std::vector<TProgram> Programs(char** paths) {
  return {{"game", paths[0]}, {"bare", paths[1]}, {"bare+mixer", paths[2]}};
}

} // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);
  if (argc < 2)
    return Usage();
  TScreenWatch watch;
  if (!watch.Open()) {
    std::fputs("druvelo-measure: no X display with the DAMAGE extension\n", stderr);
    return 1;
  }
  const std::string command = argv[1];
  if (command == "startup" && argc == 6)
    return Startup(watch, std::atoi(argv[2]), Programs(argv + 3));
  if (command == "instructions" && argc == 4)
    return Instructions(watch, {"game", argv[2]}, {"bare", argv[3]});
  if (command == "running" && argc == 8)
    return Running(watch, std::atoi(argv[2]), std::atoi(argv[3]), Programs(argv + 4), argv[7]);
  if (command == "frames" && argc == 4)
    return Frames(watch, std::atoi(argv[2]), {"game", argv[3]});
  return Usage();
}
