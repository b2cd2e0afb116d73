// druvelo-measure: whole-process figures of the game against a bare Qt
// program, measured side by side in one run.
//
//   druvelo-measure startup GAME BARE [RUNS]   exec to first painted frame
//   druvelo-measure cpu GAME BARE [SECONDS]    CPU while idle-ticking at 50 Hz
//   druvelo-measure ticks GAME [SECONDS]       intervals between handled ticks
//   druvelo-measure memory GAME BARE DATA.DAT  resident memory after the deal
//
// GAME and BARE are the probe programs (bench_game_probe, bench_bare_probe);
// run under an X server (xvfb-run) with SDL_AUDIODRIVER set.

#include "sound/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long long NowNs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct TChild {
  pid_t Pid = -1;
  FILE* Out = nullptr;
};

TChild Spawn(const std::vector<std::string>& args) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  TChild child;
  if (posix_spawn(&child.Pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  child.Out = fdopen(pipeFds[0], "r");
  return child;
}

// Reads the child's output to its end and waits for it.
std::string Finish(TChild& child) {
  std::string text;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, child.Out)) > 0)
    text.append(buffer, got);
  std::fclose(child.Out);
  int status = 0;
  waitpid(child.Pid, &status, 0);
  return text;
}

long long Field(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key + " ");
  return at == std::string::npos ? -1 : std::atoll(text.c_str() + at + key.size() + 1);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double StartupMs(const std::string& program) {
  const long long start = NowNs(CLOCK_REALTIME);
  TChild child = Spawn({program, "first-frame"});
  const long long frame = Field(Finish(child), "first_frame_ns");
  return frame < 0 ? -1 : (frame - start) / 1e6;
}

int Startup(const std::string& game, const std::string& bare, int runs) {
  StartupMs(game); // warm the file cache for both
  StartupMs(bare);
  std::vector<double> gameMs, bareMs;
  for (int i = 0; i < runs; ++i) {
    gameMs.push_back(StartupMs(game));
    bareMs.push_back(StartupMs(bare));
  }
  const double g = Median(gameMs), b = Median(bareMs);
  std::printf("startup_ms game %.1f bare %.1f ratio %.2f (median of %d, goal <= 1.3)\n", g, b, g / b, runs);
  return 0;
}

double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14)
      utime = std::atoll(field.c_str());
    if (index == 15) {
      stime = std::atoll(field.c_str());
      break;
    }
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// CPU share over a window of seconds, once the program has settled: the game
// is then waiting for the player in its first turn.
double CpuShare(const std::string& program, int settle, int seconds) {
  TChild child = Spawn({program, "run", std::to_string(settle + seconds + 1)});
  sleep(unsigned(settle));
  const double before = CpuSeconds(child.Pid);
  const long long start = NowNs(CLOCK_MONOTONIC);
  sleep(unsigned(seconds));
  const double after = CpuSeconds(child.Pid);
  const double wall = (NowNs(CLOCK_MONOTONIC) - start) / 1e9;
  Finish(child);
  return (after - before) / wall;
}

int Cpu(const std::string& game, const std::string& bare, int seconds) {
  constexpr int Settle = 9; // the intro and the first deal
  const double g = CpuShare(game, Settle, seconds);
  const double b = CpuShare(bare, Settle, seconds);
  std::printf("cpu_percent game %.2f bare %.2f ratio %.2f (over %d s, goal <= 1.5)\n", 100 * g, 100 * b,
              g / b, seconds);
  return 0;
}

int Ticks(const std::string& game, int seconds) {
  TChild child = Spawn({game, "run", std::to_string(seconds)});
  const std::string text = Finish(child);
  const std::size_t at = text.find("ticks ");
  std::printf("tick_intervals %s", at == std::string::npos ? "none\n" : text.substr(at + 6).c_str());
  return 0;
}

// The memory the decoded sounds take: each decoded once and kept.
long DecodedSoundsKb(const std::string& dataFile) {
  TResources archive;
  if (!archive.Load(dataFile) || Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096) != 0)
    return 0;
  long bytes = 0;
  for (const auto& [name, entry] : archive.Entries()) {
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromMem(entry->FData, entry->FSize), 1)) {
      bytes += long(chunk->alen);
      Mix_FreeChunk(chunk);
    }
  }
  Mix_CloseAudio();
  return bytes / 1024;
}

int Memory(const std::string& game, const std::string& bare, const std::string& dataFile) {
  constexpr int AfterDeal = 10;
  TChild gameChild = Spawn({game, "run", std::to_string(AfterDeal)});
  const long long g = Field(Finish(gameChild), "rss_kb");
  TChild bareChild = Spawn({bare, "run", std::to_string(AfterDeal)});
  const long long b = Field(Finish(bareChild), "rss_kb");
  const long sounds = DecodedSoundsKb(dataFile);
  std::printf("rss_kb game %lld bare %lld sounds %ld ratio %.2f (game / (bare + sounds))\n", g, b, sounds,
              double(g) / double(b + sounds));
  return 0;
}

int Usage() {
  std::fputs("usage: druvelo-measure startup GAME BARE [RUNS] | cpu GAME BARE [SECONDS] |"
             " ticks GAME [SECONDS] | memory GAME BARE DATA.DAT\n",
             stderr);
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);
  if (argc < 3)
    return Usage();
  const std::string command = argv[1];
  if (command == "startup" && argc >= 4)
    return Startup(argv[2], argv[3], argc > 4 ? std::atoi(argv[4]) : 15);
  if (command == "cpu" && argc >= 4)
    return Cpu(argv[2], argv[3], argc > 4 ? std::atoi(argv[4]) : 10);
  if (command == "ticks")
    return Ticks(argv[2], argc > 3 ? std::atoi(argv[3]) : 30);
  if (command == "memory" && argc >= 5)
    return Memory(argv[2], argv[3], argv[4]);
  return Usage();
}
