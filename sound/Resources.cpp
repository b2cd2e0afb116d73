// A stand-in for the sound archive reader until the real one arrives: it
// loads nothing, so the game plays without sound.
#include "sound/Resources.h"

TResource::TResource(std::int32_t offset, std::int32_t size) : FOffset(offset), FSize(size) {}

void TResource::Relocate(std::uint8_t* base) { FData = base + FOffset; }

TResources::~TResources() = default;

bool TResources::Load(const std::string&) {
  Clear();
  return false;
}

const TResource* TResources::Find(const std::string&) const { return nullptr; }

void TResources::Clear() {
  FList.clear();
  FIndex.clear();
  FStream = TStream{};
}
