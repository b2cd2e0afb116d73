/*
 * Switches stdout to binary mode through the C runtime, and creates files by drawing random names
 * until an exclusive open succeeds, at most 100 times.
 */
#include "tools/Platform.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <sys/stat.h>

void BinaryStandardOutput() { _setmode(_fileno(stdout), _O_BINARY); }

std::FILE* CreateNewFile(std::string& pattern) {
  constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  const std::size_t tail = pattern.size() - 6;
  std::random_device seed;
  std::mt19937 random(seed());
  // Both bounds are inclusive and sizeof counts the closing NUL: 37 - 2 = 35, the index of '9'.
  std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
  // A name another program took is tried again with other letters.
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (std::size_t i = tail; i < pattern.size(); ++i)
      pattern[i] = Letters[letter(random)];
    const int descriptor =
        _open(pattern.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor >= 0) {
      std::FILE* file = _fdopen(descriptor, "wb");
      // Once _fdopen succeeds, closing the stream closes the descriptor too; on failure both
      // descriptor and empty file are cleaned up here.
      if (!file) {
        _close(descriptor);
        std::remove(pattern.c_str());
      }
      return file;
    }
    // Only a taken name is worth another draw; a missing folder, say, would fail every time.
    if (errno != EEXIST)
      return nullptr;
  }
  return nullptr;
}
