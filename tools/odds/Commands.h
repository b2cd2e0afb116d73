#pragma once

// The exact commands of druvelo-odds: the odds of a whole turn, the advice
// for one hand and the whole strategy. Each takes the arguments after its
// name and answers the process's exit status.

// Bad arguments: a message on standard error and this status.
constexpr int ExitUsage = 2;
// Prints the usage and answers ExitUsage.
int Usage();

int ExactCommand(int argc, char** argv);
int AdviseCommand(int argc, char** argv);
int StrategyCommand(int argc, char** argv);
