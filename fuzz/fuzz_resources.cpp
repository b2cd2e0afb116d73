// Any file at all given to the archive reader: it must answer true or false,
// never read or write outside its buffer, never leak, and keep its promises
// about what can be found afterwards.
#include "archive/Resources.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string& InputPath() {
  static const std::string path = [] {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder && *folder ? folder : "/tmp") + "/druvelo-fuzz-" + std::to_string(getpid()) +
           ".dat";
  }();
  return path;
}

void Check(bool holds) {
  if (!holds)
    std::abort();
}

// Reads every byte of an entry, so that a pointer outside the buffer shows.
unsigned Touch(const TResource* entry) {
  unsigned sum = 0;
  for (std::int32_t i = 0; i < entry->FSize; ++i)
    sum += entry->FData[i];
  return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(InputPath().c_str(), "wb");
  if (!file)
    return 0;
  const bool written = std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0 || !written)
    return 0;

  static const char* const Names[] = {"bet.wav", "BET.WAV", "music.ogg", "select.wav", "", "a", "A"};
  TResources resources;
  volatile unsigned sink = 0;
  for (int load = 0; load < 2; ++load) { // the second load replaces the first
    const bool loaded = resources.Load(InputPath());
    if (!loaded) {
      Check(resources.Entries().empty());
      for (const char* name : Names)
        Check(resources.Find(name) == nullptr);
      continue;
    }
    for (const auto& [name, entry] : resources.Entries()) {
      Check(entry->FData != nullptr && entry->FSize >= 0);
      const TResource* found = resources.Find(name);
      Check(found != nullptr);
      sink = sink + Touch(found);
    }
    for (const char* name : Names)
      if (const TResource* found = resources.Find(name))
        sink = sink + Touch(found);
  }
  resources.Clear();
  Check(resources.Entries().empty());
  std::remove(InputPath().c_str());
  return 0;
}
