/*
 * Every wrapper below keeps its library function's address in a local static, looked up through
 * Bound on the wrapper's first call. The first lookup opens the library through Library; later
 * ones share that handle, which is not closed here, so the kept addresses stay usable. Without an
 * address a wrapper returns a failure or idle value, or does nothing. C++ initialises each static
 * once, even when threads race to the first call.
 */
#include "sound/Mixer.h"

#include "sound/Platform.h"

#include <string>

namespace {

std::string& LoadError() {
  static std::string error;
  return error;
}

// A null handle is kept like a good one: a failed load is not tried again, and its reason stays in
// LoadError.
void* Library() {
  static void* const handle = OpenMixerLibrary(LoadError());
  return handle;
}

// Callers take TFunction by decltype from SDL's headers, which is unevaluated and so needs no
// linking to the library. The compiler cannot check the string against that type: both must name
// the same function, or the call uses a wrong signature.
template <typename TFunction> TFunction* Bound(const char* name) {
  void* const handle = Library();
  return handle ? reinterpret_cast<TFunction*>(MixerSymbol(handle, name)) : nullptr;
}

} // namespace

bool SdlSetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority) {
  static auto* const call = Bound<decltype(SDL_SetHintWithPriority)>("SDL_SetHintWithPriority");
  return call && call(name, value, priority) == SDL_TRUE;
}

const char* SdlGetError() {
  static auto* const call = Bound<decltype(SDL_GetError)>("SDL_GetError");
  // The pointer stays good after the return because the string is static and written only during
  // the one load.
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

SDL_AudioStatus SdlGetAudioDeviceStatus(SDL_AudioDeviceID device) {
  static auto* const call = Bound<decltype(SDL_GetAudioDeviceStatus)>("SDL_GetAudioDeviceStatus");
  return call ? call(device) : SDL_AUDIO_STOPPED;
}

// Zero is also the library's answer for a closed device, so a loop that closes while the count is
// positive ends at once. Unbound, the three outputs stay unwritten.
int MixQuerySpec(int* frequency, Uint16* format, int* channels) {
  static auto* const call = Bound<decltype(Mix_QuerySpec)>("Mix_QuerySpec");
  return call ? call(frequency, format, channels) : 0;
}

int MixOpenAudioDevice(int frequency, Uint16 format, int channels, int chunkSize, const char* device,
                       int allowedChanges) {
  static auto* const call = Bound<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
  return call ? call(frequency, format, channels, chunkSize, device, allowedChanges) : -1;
}

void MixCloseAudio() {
  static auto* const call = Bound<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
  if (call)
    call();
}

void MixFreeChunk(Mix_Chunk* chunk) {
  static auto* const call = Bound<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
  if (call)
    call(chunk);
}

SDL_Thread* SdlCreateThread(SDL_ThreadFunction function, const char* name, void* data) {
  // On Windows SDL_CreateThread is also a function-like macro; without a parenthesis after it the
  // name is not expanded, so decltype sees the real function with its two extra parameters.
  static auto* const call = Bound<decltype(SDL_CreateThread)>("SDL_CreateThread");
  if (!call)
    return nullptr;
    // Where SDL's header has it so (Windows), the caller passes its C
    // runtime's thread calls, so that the thread sets up that runtime.
#if defined(SDL_PASSED_BEGINTHREAD_ENDTHREAD)
  return call(function, name, data, reinterpret_cast<pfnSDL_CurrentBeginThread>(SDL_beginthread),
              reinterpret_cast<pfnSDL_CurrentEndThread>(SDL_endthread));
#else
  return call(function, name, data);
#endif
}

void SdlDetachThread(SDL_Thread* thread) {
  static auto* const call = Bound<decltype(SDL_DetachThread)>("SDL_DetachThread");
  if (call)
    call(thread);
}

Uint32 SdlWasInit(Uint32 flags) {
  static auto* const call = Bound<decltype(SDL_WasInit)>("SDL_WasInit");
  return call ? call(flags) : 0;
}

void SdlQuitSubSystem(Uint32 flags) {
  static auto* const call = Bound<decltype(SDL_QuitSubSystem)>("SDL_QuitSubSystem");
  if (call)
    call(flags);
}

const char* SdlGetCurrentAudioDriver() {
  static auto* const call = Bound<decltype(SDL_GetCurrentAudioDriver)>("SDL_GetCurrentAudioDriver");
  return call ? call() : nullptr;
}

void MixSetPostMix(void (*mixFunction)(void* data, Uint8* stream, int length), void* data) {
  static auto* const call = Bound<decltype(Mix_SetPostMix)>("Mix_SetPostMix");
  if (call)
    call(mixFunction, data);
}
