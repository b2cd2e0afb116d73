#pragma once

// Commands run through the system's own shell by the tests that start a tool
// as its user does: sh on Linux, cmd.exe on Windows (under Wine in CI). Each
// has its own quoting, null device and way to answer a command's status.

#include <cstdio>
#include <string>

#if defined(_WIN32)

#include <process.h>

inline std::string ShellQuoted(const std::string& text) { return "\"" + text + "\""; }
inline constexpr char NullDevice[] = "NUL";
// The tool's bytes as it wrote them, with no line ends translated.
inline constexpr char PipeRead[] = "rb";
// cmd.exe takes the outer quotes of its command away.
inline std::string ShellCommand(const std::string& command) { return "\"" + command + "\""; }
inline std::string InFolder(const std::string& folder) { return "cd /d " + ShellQuoted(folder) + " && "; }
inline int ExitStatus(int status) { return status; }
inline std::string ProcessId() { return std::to_string(_getpid()); }
// Under Wine on a loaded machine a child's status is now and then lost (seen
// once in a run of a few hundred: -1, with no output). The commands run here
// only read, so such a run is made again; a crash there has a status of its
// own, never -1.
inline constexpr int ShellAttempts = 3;

#else

#include <sys/wait.h>
#include <unistd.h>

inline std::string ShellQuoted(const std::string& text) { return "'" + text + "'"; }
inline constexpr char NullDevice[] = "/dev/null";
inline constexpr char PipeRead[] = "r";
inline std::string ShellCommand(const std::string& command) { return command; }
inline std::string InFolder(const std::string& folder) { return "cd " + ShellQuoted(folder) + " && "; }
inline int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
inline std::string ProcessId() { return std::to_string(getpid()); }
// Here -1 is a command killed by a signal: a fault, never run again.
inline constexpr int ShellAttempts = 1;

#endif

// The output of a command and its exit status.
struct TShellRun {
  int Status = -1;
  std::string Out;
};

inline TShellRun ShellOutputOnce(const std::string& command) {
  TShellRun run;
  FILE* pipe = popen(ShellCommand(command).c_str(), PipeRead);
  if (!pipe)
    return run;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    run.Out.append(buffer, got);
  run.Status = ExitStatus(pclose(pipe));
  return run;
}

inline TShellRun ShellOutput(const std::string& command) {
  TShellRun run = ShellOutputOnce(command);
  for (int attempt = 1; attempt < ShellAttempts && run.Status == -1; ++attempt)
    run = ShellOutputOnce(command);
  return run;
}
