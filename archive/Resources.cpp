#include "archive/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t HeaderSize = sizeof ArchiveHeader;
constexpr std::size_t FirstIndexSlots = 16;
// A slot of the index holds 1 + an entry's position in its low bits and a
// few bits of its name's hash above them, so that most slots of other names
// are passed over without comparing names. Entries take 5 bytes or more and
// start below 2^31, so fewer than 2^29 fit in any archive.
constexpr int SlotEntryBits = 29;
constexpr std::uint32_t SlotEntryMask = (std::uint32_t(1) << SlotEntryBits) - 1;
// Buffers from this size on are aligned for huge pages: a large archive then
// costs a few hundred page faults instead of tens of thousands, and the
// descrambling pass over it no longer misses the TLB on every page.
constexpr std::size_t HugePageSize = std::size_t(2) << 20;

// Raised by a read that runs past the end of the buffer, or by an entry that
// breaks the format's limits; Load catches it and answers false.
struct TReadError {};

// Upper-cases ASCII a to z only, so a name folds the same on every machine
// whatever its locale.
char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

// A name upper-cased into a buffer as long as the longest name the format
// holds, so that a lookup folds without allocating.
class TResources::TFolded {
public:
  // False for a name too long to be in any archive.
  bool Set(std::string_view name) {
    if (name.size() > sizeof FBytes)
      return false;
    for (std::size_t i = 0; i < name.size(); ++i)
      FBytes[i] = Fold(name[i]);
    FLength = name.size();
    // Spread by a Fibonacci multiplication, so that the slot and the tag
    // depend on every bit of the hash.
    const std::uint64_t hash = std::hash<std::string_view>{}(View());
    FHash = static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15ULL) >> 32);
    return true;
  }
  std::string_view View() const { return {FBytes, FLength}; }
  std::size_t Hash() const { return FHash; }
  // The bits of a slot above its entry: the hash's highest bits.
  std::uint32_t Tag() const { return FHash & ~SlotEntryMask; }
  // Whether a name as stored folds to this one.
  bool Matches(std::string_view stored) const {
    if (stored.size() != FLength)
      return false;
    for (std::size_t i = 0; i < FLength; ++i)
      if (Fold(stored[i]) != FBytes[i])
        return false;
    return true;
  }

private:
  char FBytes[std::numeric_limits<std::uint8_t>::max()];
  std::size_t FLength = 0;
  std::uint32_t FHash = 0;
};

TResource::TResource(std::int32_t offset, std::int32_t size) : FOffset(offset), FSize(size) {}

void TResource::Relocate(std::uint8_t* base) { FData = base + FOffset; }

TResources::~TResources() { Clear(); }

void TResources::Clear() {
  // Swapped out rather than cleared, so that their memory goes too.
  std::vector<std::uint32_t>().swap(FIndex);
  FIndexedNames = 0;
  std::vector<TResource>().swap(FList);
  FStream.Bytes.reset();
  FStream.Length = 0;
  FStream.Position = 0;
}

bool TResources::Load(const std::string& fileName) {
  Clear();
  try {
    if (!ReadFile(fileName))
      throw TReadError{};
    bool known = true;
    for (std::size_t i = 0; i < HeaderSize; ++i)
      known = (ReadByte() == ArchiveHeader[i] || i == ArchiveHeaderFreeByte) && known;
    if (!known)
      throw TReadError{};
    // The entries are counted first, so that the list takes exactly what
    // it needs and never holds a grown copy beside the old one.
    const std::size_t first = FStream.Position;
    std::size_t count = 0;
    for (std::int32_t offset = 0, size = 0; SkipEntry(offset, size);)
      ++count;
    FList.reserve(count);
    FStream.Position = first;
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
  // Only Linux takes the advice; Windows' C runtime has no aligned_alloc.
#if defined(__linux__)
  if (length >= HugePageSize) {
    const std::size_t capacity = (length + HugePageSize - 1) / HugePageSize * HugePageSize;
    if (capacity < length)
      throw std::bad_alloc();
    bytes = std::aligned_alloc(HugePageSize, capacity);
    if (bytes)
      madvise(bytes, capacity, MADV_HUGEPAGE); // only advice: failing changes nothing
  } else
#endif
    bytes = std::malloc(length == 0 ? 1 : length);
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

std::int32_t TResources::ReadDWord() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8)
    value |= static_cast<std::uint32_t>(ReadByte()) << shift;
  return static_cast<std::int32_t>(value);
}

std::string_view TResources::ReadString() {
  const std::size_t length = ReadByte();
  if (length > FStream.Length - FStream.Position)
    throw TReadError{};
  const std::string_view text(reinterpret_cast<const char*>(FStream.Bytes.get() + FStream.Position), length);
  FStream.Position += length;
  return text;
}

// Moves past the next entry and tells where its data is; false at the end
// of the file.
bool TResources::SkipEntry(std::int32_t& offset, std::int32_t& size) {
  if (FStream.Position >= FStream.Length)
    return false;
  ReadString(); // the name stays in the buffer
  size = ReadDWord();
  const std::size_t at = FStream.Position;
  // A negative size or data past the end of the file would make entries
  // overlap or point outside the buffer. An offset beyond what the entry can
  // hold cannot be placed at all.
  if (size < 0 || static_cast<std::size_t>(size) > FStream.Length - at ||
      at > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw TReadError{};
  offset = static_cast<std::int32_t>(at);
  FStream.Position = at + static_cast<std::size_t>(size);
  return true;
}

bool TResources::ReadEntry() {
  std::int32_t offset = 0, size = 0;
  if (!SkipEntry(offset, size))
    return false;
  FList.emplace_back(offset, size);
  return true;
}

std::string_view TResources::NameOf(std::size_t index) const {
  const std::size_t start = index == 0 ? HeaderSize
                                       : static_cast<std::size_t>(FList[index - 1].FOffset) +
                                             static_cast<std::size_t>(FList[index - 1].FSize);
  return {reinterpret_cast<const char*>(FStream.Bytes.get() + start + 1), FStream.Bytes[start]};
}

void TResources::RelocateAll() {
  for (TResource& entry : FList)
    entry.Relocate(FStream.Bytes.get());
}

void TResources::DescrambleAll() {
  for (TResource& entry : FList)
    DescrambleEntry(entry);
}

// The index grows with the distinct names, not with the entries: a file of
// a million entries of one name needs one slot.
void TResources::IndexAll() {
  FIndex.assign(FirstIndexSlots, 0);
  FIndexedNames = 0;
  for (std::size_t i = 0; i < FList.size(); ++i) {
    if (2 * (FIndexedNames + 1) > FIndex.size())
      GrowIndex();
    TFolded name;
    name.Set(NameOf(i));
    std::uint32_t& slot = FIndex[SlotOf(name)];
    FIndexedNames += slot == 0;
    // Later entries overwrite earlier ones, so the one nearest the end wins.
    slot = name.Tag() | static_cast<std::uint32_t>(i + 1);
  }
}

void TResources::GrowIndex() {
  std::vector<std::uint32_t> held(FIndex.size() * 2, 0);
  held.swap(FIndex);
  TFolded name;
  for (std::uint32_t entry : held) {
    if (entry == 0)
      continue;
    name.Set(NameOf((entry & SlotEntryMask) - 1));
    FIndex[SlotOf(name)] = entry;
  }
}

// The slot of that name, or the empty slot where it would go.
std::size_t TResources::SlotOf(const TFolded& name) const {
  const std::size_t mask = FIndex.size() - 1;
  const std::uint32_t tag = name.Tag();
  for (std::size_t slot = name.Hash() & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = FIndex[slot];
    if (entry == 0 || ((entry & ~SlotEntryMask) == tag && name.Matches(NameOf((entry & SlotEntryMask) - 1))))
      return slot;
  }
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

const TResource* TResources::Find(std::string_view name) const {
  TFolded folded;
  if (FIndex.empty() || !folded.Set(name))
    return nullptr;
  const std::uint32_t entry = FIndex[SlotOf(folded)];
  return entry == 0 ? nullptr : &FList[(entry & SlotEntryMask) - 1];
}
