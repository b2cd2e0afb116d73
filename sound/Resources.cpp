#include "sound/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr char Magic[] = {'K', 'Q', 'Z', 'R', 'A'};
constexpr std::uint16_t Version = 256;
// Buffers from this size on are aligned for huge pages: a large archive then
// costs a few hundred page faults instead of tens of thousands, and the
// descrambling pass over it no longer misses the TLB on every page.
constexpr std::size_t HugePageSize = std::size_t(2) << 20;

// Raised by a read that runs past the end of the buffer, or by an entry that
// breaks the format's limits; Load catches it and answers false.
struct TReadError {};

// Upper-cases ASCII a to z only, so a name folds the same on every machine
// whatever its locale.
std::string Fold(const std::string& name) {
  std::string folded = name;
  for (char& c : folded)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return folded;
}

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

TResource::TResource(std::int32_t offset, std::int32_t size) : FOffset(offset), FSize(size) {}

void TResource::Relocate(std::uint8_t* base) { FData = base + FOffset; }

TResources::~TResources() { Clear(); }

void TResources::Clear() {
  FIndex.clear();
  FList.clear();
  FStream.Bytes.reset();
  FStream.Length = 0;
  FStream.Position = 0;
}

bool TResources::Load(const std::string& fileName) {
  Clear();
  try {
    if (!ReadFile(fileName))
      throw TReadError{};
    char magic[sizeof Magic];
    for (char& c : magic)
      c = static_cast<char>(ReadByte());
    ReadByte(); // any value is accepted
    const std::uint16_t version = ReadWord();
    if (std::memcmp(magic, Magic, sizeof Magic) != 0 || version != Version)
      throw TReadError{};
    while (ReadEntry()) {
    }
    RelocateAll();
    DescrambleAll();
    IndexAll();
    return true;
  } catch (const TReadError&) {
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  // Entries read before the failure have no data; none of them may be found.
  Clear();
  return false;
}

bool TResources::ReadFile(const std::string& fileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error))
    return false;
  std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(fileName.c_str(), "rb"));
  if (!file)
    return false;
  // The length comes from the open file, so a file replaced meanwhile is
  // still read whole or not at all.
  if (std::fseek(file.get(), 0, SEEK_END) != 0)
    return false;
  const long end = std::ftell(file.get());
  if (end < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
    return false;
  const auto length = static_cast<std::size_t>(end);
  FStream.Bytes.reset(AllocateBuffer(length));
  FStream.Length = length;
  FStream.Position = 0;
  return std::fread(FStream.Bytes.get(), 1, length, file.get()) == length;
}

std::uint8_t* TResources::AllocateBuffer(std::size_t length) {
  void* bytes = nullptr;
  if (length >= HugePageSize) {
    const std::size_t capacity = (length + HugePageSize - 1) / HugePageSize * HugePageSize;
    if (capacity < length)
      throw std::bad_alloc();
    bytes = std::aligned_alloc(HugePageSize, capacity);
#if defined(__linux__)
    if (bytes)
      madvise(bytes, capacity, MADV_HUGEPAGE); // only advice: failing changes nothing
#endif
  } else {
    bytes = std::malloc(length == 0 ? 1 : length);
  }
  if (!bytes)
    throw std::bad_alloc();
  return static_cast<std::uint8_t*>(bytes);
}

void TResources::TFreeBuffer::operator()(std::uint8_t* bytes) const noexcept { std::free(bytes); }

std::uint8_t TResources::ReadByte() {
  if (FStream.Position >= FStream.Length)
    throw TReadError{};
  return FStream.Bytes[FStream.Position++];
}

std::uint16_t TResources::ReadWord() {
  const std::uint16_t low = ReadByte();
  const std::uint16_t high = ReadByte();
  return static_cast<std::uint16_t>(low | high << 8);
}

std::int32_t TResources::ReadDWord() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8)
    value |= static_cast<std::uint32_t>(ReadByte()) << shift;
  return static_cast<std::int32_t>(value);
}

std::string TResources::ReadString() {
  const std::size_t length = ReadByte();
  if (length > FStream.Length - FStream.Position)
    throw TReadError{};
  std::string text(reinterpret_cast<const char*>(FStream.Bytes.get() + FStream.Position), length);
  FStream.Position += length;
  return text;
}

bool TResources::ReadEntry() {
  if (FStream.Position >= FStream.Length)
    return false;
  std::string name = ReadString();
  const std::int32_t size = ReadDWord();
  const std::size_t offset = FStream.Position;
  // A negative size or data past the end of the file would make entries
  // overlap or point outside the buffer. An offset beyond what the entry can
  // hold cannot be placed at all.
  if (size < 0 || static_cast<std::size_t>(size) > FStream.Length - offset ||
      offset > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw TReadError{};
  FList.emplace_back(std::move(name), std::make_unique<TResource>(static_cast<std::int32_t>(offset), size));
  FStream.Position = offset + static_cast<std::size_t>(size);
  return true;
}

void TResources::RelocateAll() {
  for (auto& [name, entry] : FList)
    entry->Relocate(FStream.Bytes.get());
}

void TResources::DescrambleAll() {
  for (auto& [name, entry] : FList)
    DescrambleEntry(*entry);
}

void TResources::IndexAll() {
  FIndex.reserve(FList.size());
  // Later entries overwrite earlier ones, so the one nearest the end wins.
  for (std::size_t i = 0; i < FList.size(); ++i)
    FIndex[Fold(FList[i].first)] = i;
}

void TResources::DescrambleEntry(TResource& entry) {
  ScrambleBytes(entry.FData, static_cast<std::size_t>(entry.FSize));
}

std::uint8_t TResources::Descramble(std::uint8_t value) {
  return static_cast<std::uint8_t>(~(value << 4 | value >> 4));
}

void TResources::ScrambleBytes(std::uint8_t* bytes, std::size_t count) {
  // Eight bytes at a time: the whole archive passes through here during the
  // load, which should cost less than reading the file did.
  constexpr std::uint64_t LowNibbles = 0x0F0F0F0F0F0F0F0FULL;
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    word = ~((word & LowNibbles) << 4 | (word >> 4 & LowNibbles));
    std::memcpy(bytes + i, &word, 8);
  }
  for (; i < count; ++i)
    bytes[i] = Descramble(bytes[i]);
}

const TResource* TResources::Find(const std::string& name) const {
  const auto found = FIndex.find(Fold(name));
  return found == FIndex.end() ? nullptr : FList[found->second].second.get();
}
