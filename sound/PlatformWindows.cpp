#include "sound/Platform.h"

#include <cstdlib>
#include <windows.h>

namespace {

// Both are installed beside the program, where Windows looks first.
constexpr const char* MixerLibrary = "SDL2_mixer.dll";
constexpr const char* SdlLibrary = "SDL2.dll";

} // namespace

void* OpenMixerLibrary(std::string& error) {
  HMODULE loaded = LoadLibraryA(MixerLibrary);
  if (!loaded)
    error = std::string(MixerLibrary) + ": not loaded (Windows error " + std::to_string(GetLastError()) + ")";
  return reinterpret_cast<void*>(loaded);
}

// A DLL answers only for its own functions: SDL's come from SDL2.dll, which
// the mixer loaded with itself.
void* MixerSymbol(void* library, const char* name) {
  FARPROC found = GetProcAddress(static_cast<HMODULE>(library), name);
  if (!found) {
    if (HMODULE sdl = GetModuleHandleA(SdlLibrary))
      found = GetProcAddress(sdl, name);
  }
  return reinterpret_cast<void*>(found);
}

bool ServersReadStreamNames() { return false; }

void PutVariable(const char* name, const char* value, bool replace) {
  if (replace || !std::getenv(name))
    _putenv_s(name, value);
}

// The C runtime's heap hands freed pages back by itself.
void ReturnFreedMemory() {}
