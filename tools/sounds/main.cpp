// druvelo-sounds FOLDER: writes the seven effects and the music's score.
// druvelo-sounds loop RENDER LOOP: cuts the seamless loop from the rendered score.
// tools/sounds/make runs both around the renderer; the build never runs this.
#include "tools/sounds/Sounds.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
  try {
    if (argc == 4 && std::string(argv[1]) == "loop") {
      CutLoop(argv[2], argv[3]);
      return 0;
    }
    if (argc == 2) {
      const std::filesystem::path folder = argv[1];
      std::filesystem::create_directories(folder);
      WriteEffects(folder);
      WriteScore(folder / "music.mid");
      return 0;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "druvelo-sounds: %s\n", error.what());
    return 1;
  }
  std::fprintf(stderr, "usage: druvelo-sounds FOLDER          writes the effects (*.wav) and music.mid\n"
                       "       druvelo-sounds loop RENDER LOOP  cuts the loop from the rendered music.mid\n"
                       "                                        (raw 32-bit float stereo, 44100 Hz)\n");
  return 2;
}
