#pragma once

// The game's calls into SDL2_mixer, bound when the first of them is made.
// The library and the forty-odd libraries it needs (codecs, sound servers, a
// synthesizer) are loaded when the game first opens its sound, not before
// the program's first frame. Each function calls the library's function of
// the same name; when the library cannot be loaded the sound fails to open,
// as it does without a device, and SdlGetError says why.

#include <SDL.h>
#include <SDL_mixer.h>

bool SdlSetHintWithPriority(const char* name, const char* value, SDL_HintPriority priority);
const char* SdlGetError();
SDL_RWops* SdlRwFromMem(void* memory, int size);
int MixOpenAudio(int frequency, Uint16 format, int channels, int chunkSize);
Mix_Chunk* MixLoadWavRw(SDL_RWops* source, int freeSource);
int MixVolume(int channel, int volume);
int MixPlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks);
SDL_AudioStatus SdlGetAudioDeviceStatus(SDL_AudioDeviceID device);
int MixQuerySpec(int* frequency, Uint16* format, int* channels);
int MixOpenAudioDevice(int frequency, Uint16 format, int channels, int chunkSize, const char* device,
                       int allowedChanges);
void MixCloseAudio();
void MixFreeChunk(Mix_Chunk* chunk);
SDL_Thread* SdlCreateThread(SDL_ThreadFunction function, const char* name, void* data);
void SdlDetachThread(SDL_Thread* thread);
Uint32 SdlWasInit(Uint32 flags);
void SdlQuitSubSystem(Uint32 flags);
const char* SdlGetCurrentAudioDriver();
void MixSetPostMix(void (*mixFunction)(void* data, Uint8* stream, int length), void* data);
