#pragma once

// What the sound needs of the operating system, where systems differ in
// their calls: the mixer is loaded from a shared library, the stream's names
// reach the Linux sound servers through the environment, and memory the
// decoder freed is handed back to the system where the C library allows it.

#include <string>

// The loaded SDL2_mixer, or nullptr with the reason in error.
void* OpenMixerLibrary(std::string& error);
// A function of SDL2_mixer or of SDL2, which comes with it.
void* MixerSymbol(void* library, const char* name);

// Whether the sound servers read the names of a program's stream from its
// environment (PulseAudio and PipeWire on Linux; not Windows' own audio).
bool ServersReadStreamNames();
// Sets a variable of the environment; replace false keeps the one set.
void PutVariable(const char* name, const char* value, bool replace);

// Gives the memory freed within the process back to the system.
void ReturnFreedMemory();
