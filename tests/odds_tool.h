#pragma once

// The odds tool run as its user runs it, for the tests that hold the hint
// against its advice. DRUVELO_ODDS_TOOL is the command that starts it.

#include "shell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

// The odds tool's answer to advise ARGUMENTS, as its user reads it.
inline std::string Advise(const std::string& arguments) {
  const TShellRun run = ShellOutput(ShellQuoted(DRUVELO_ODDS_TOOL) + " advise " + arguments + " 2>&1");
  EXPECT_EQ(run.Status, 0) << arguments << ": " << run.Out;
  return run.Out;
}

// The first group of the pattern's first match in the text.
inline std::string Match(const std::string& text, const std::string& pattern) {
  std::smatch match;
  EXPECT_TRUE(std::regex_search(text, match, std::regex(pattern))) << pattern << " in " << text;
  return match.empty() ? std::string() : std::string(match[1]);
}
