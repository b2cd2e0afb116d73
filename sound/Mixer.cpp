#include "sound/Mixer.h"

#include <dlfcn.h>

#include <string>

namespace {

constexpr const char* MixerLibrary = "libSDL2_mixer-2.0.so.0";

std::string& LoadError() {
  static std::string error;
  return error;
}

// SDL2 comes with the mixer as its dependency, so one handle finds both.
void* Library() {
  static void* const handle = [] {
    void* loaded = dlopen(MixerLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!loaded) {
      const char* why = dlerror();
      LoadError() = why ? why : MixerLibrary;
    }
    return loaded;
  }();
  return handle;
}

template <typename TFunction> TFunction* Bound(const char* name) {
  void* const handle = Library();
  return handle ? reinterpret_cast<TFunction*>(dlsym(handle, name)) : nullptr;
}

} // namespace

bool SdlSetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority) {
  static auto* const call = Bound<decltype(SDL_SetHintWithPriority)>("SDL_SetHintWithPriority");
  return call && call(name, value, priority) == SDL_TRUE;
}

const char* SdlGetError() {
  static auto* const call = Bound<decltype(SDL_GetError)>("SDL_GetError");
  return call ? call() : LoadError().c_str();
}

SDL_RWops* SdlRwFromMem(void* memory, int size) {
  static auto* const call = Bound<decltype(SDL_RWFromMem)>("SDL_RWFromMem");
  return call ? call(memory, size) : nullptr;
}

int MixOpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
  static auto* const call = Bound<decltype(Mix_OpenAudio)>("Mix_OpenAudio");
  return call ? call(frequency, format, channels, chunkSize) : -1;
}

Mix_Chunk* MixLoadWavRw(SDL_RWops* source, int freeSource) {
  static auto* const call = Bound<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
  return call ? call(source, freeSource) : nullptr;
}

int MixVolume(int channel, int volume) {
  static auto* const call = Bound<decltype(Mix_Volume)>("Mix_Volume");
  return call ? call(channel, volume) : 0;
}

int MixPlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
  static auto* const call = Bound<decltype(Mix_PlayChannelTimed)>("Mix_PlayChannelTimed");
  return call ? call(channel, chunk, loops, ticks) : -1;
}
