#include "sound/Platform.h"

#include <cstdlib>
#include <dlfcn.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

} // namespace

void* OpenMixerLibrary(std::string& error) {
  void* loaded = dlopen(MixerLibrary, RTLD_LAZY | RTLD_LOCAL);
  if (!loaded) {
    const char* why = dlerror();
    error = why ? why : MixerLibrary;
  }
  return loaded;
}

// SDL2 comes with the mixer as its dependency, so one handle finds both.
void* MixerSymbol(void* library, const char* name) { return dlsym(library, name); }

bool ServersReadStreamNames() { return true; }

void PutVariable(const char* name, const char* value, bool replace) { setenv(name, value, replace ? 1 : 0); }

void ReturnFreedMemory() {
  // glibc keeps freed memory in its arenas unless asked; other C libraries
  // have no such call.
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
