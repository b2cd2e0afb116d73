#include "tools/Platform.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

void BinaryStandardOutput() {}

std::FILE* CreateNewFile(std::string& pattern) {
  const int descriptor = mkstemp(pattern.data());
  if (descriptor < 0)
    return nullptr;
  // mkstemp makes it private to the user; ordinary permissions instead.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
  std::FILE* file = fdopen(descriptor, "wb");
  if (!file) {
    close(descriptor);
    std::remove(pattern.c_str());
  }
  return file;
}
