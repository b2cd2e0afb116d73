#pragma once

// The odds tool run as its user runs it, for the tests that hold the hint
// against its advice. DRUVELO_ODDS_TOOL is the command that starts it.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <sys/wait.h>

// The odds tool's answer to advise ARGUMENTS, as its user reads it.
inline std::string Advise(const std::string& arguments) {
  std::string out;
  FILE* pipe = popen(("'" DRUVELO_ODDS_TOOL "' advise " + arguments + " 2>&1").c_str(), "r");
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    out.append(buffer, got);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments << ": " << out;
  return out;
}

// The first group of the pattern's first match in the text.
inline std::string Match(const std::string& text, const std::string& pattern) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(text, match, std::regex(pattern))) << pattern << " in " << text;
  return match.empty() ? std::string() : std::string(match[1]);
}
