#pragma once

// What the two tools need of the operating system, where systems differ in
// their calls.

#include <cstdio>
#include <string>

// Standard output written byte for byte: the odds tool's answers and an
// extracted sound are the same bytes on every system (Windows' C library
// would otherwise write each "\n" as "\r\n").
void BinaryStandardOutput();

// A new file, opened for binary writing, that no other program opened: the
// pattern's last six characters, "XXXXXX", become the name's own. Made with
// the permissions a plain create gives. nullptr when none could be made.
std::FILE* CreateNewFile(std::string& pattern);
