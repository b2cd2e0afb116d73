#pragma once

// The sound archive, data.dat: named entries whose data bytes are stored
// scrambled. The whole file is read in one piece, every entry is descrambled
// once in place, and entries are handed out as pointers into that buffer.
//
// Beside the file's own bytes an entry costs the reader 16 bytes, and each
// distinct name a few more in the index, so a load needs a few times the
// file's size at most, whatever the file holds: a file of millions of empty
// entries cannot ask for more memory than that.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The first bytes of every archive: a magic word, a byte that readers
// accept whatever it holds, and the format's version, 256, low byte first.
constexpr std::uint8_t ArchiveHeader[] = {'K', 'Q', 'Z', 'R', 'A', 0x00, 0x00, 0x01};
constexpr std::size_t ArchiveHeaderFreeByte = 5;

// Closes a file held by a std::unique_ptr, for the reader and the tools.
struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// One entry: where its data starts in the file and how long it is.
class TResource {
public:
  TResource(std::int32_t offset, std::int32_t size);
  void Relocate(std::uint8_t* base);

  // The entry's first data byte inside the archive's buffer; null until the
  // load has placed it. Valid until the next Load or Clear.
  std::uint8_t* FData = nullptr;
  std::int32_t FOffset = 0;
  std::int32_t FSize = 0;
};

class TResources {
public:
  // The entries in file order, each with its name: a view of the archive,
  // valid until the next Load or Clear.
  class TEntryList {
  public:
    using value_type = std::pair<std::string_view, const TResource*>;
    class iterator {
    public:
      iterator(const TResources* archive, std::size_t index) : FArchive(archive), FIndex(index) {}
      value_type operator*() const { return FArchive->EntryAt(FIndex); }
      iterator& operator++() {
        ++FIndex;
        return *this;
      }
      bool operator==(const iterator&) const = default;

    private:
      const TResources* FArchive;
      std::size_t FIndex;
    };

    std::size_t size() const { return FArchive->FList.size(); }
    bool empty() const { return FArchive->FList.empty(); }
    value_type operator[](std::size_t index) const { return FArchive->EntryAt(index); }
    iterator begin() const { return {FArchive, 0}; }
    iterator end() const { return {FArchive, size()}; }

  private:
    friend class TResources;
    explicit TEntryList(const TResources& archive) : FArchive(&archive) {}
    const TResources* FArchive;
  };

  TResources() = default;
  ~TResources();
  TResources(const TResources&) = delete;
  TResources& operator=(const TResources&) = delete;

  // Replaces the contents with the archive in the named file; false on any
  // failure, which leaves the archive empty.
  bool Load(const std::string& fileName);
  // The entry of that name, letter case ignored; the last in the file wins.
  // Null when there is none.
  const TResource* Find(std::string_view name) const;
  void Clear();

  // For tools that list an archive.
  TEntryList Entries() const { return TEntryList(*this); }

  // The bytes as stored in the archive for plain bytes, and the other way
  // round: the transform is its own inverse. The load descrambles with it,
  // and tools that write archives scramble with it.
  static void ScrambleBytes(std::uint8_t* bytes, std::size_t count);

private:
  class TFolded;
  struct TFreeBuffer {
    void operator()(std::uint8_t* bytes) const noexcept;
  };
  struct TStream {
    // Left uninitialised on allocation: the file's bytes overwrite it at
    // once, and clearing hundreds of megabytes first would cost a pass.
    std::unique_ptr<std::uint8_t[], TFreeBuffer> Bytes;
    std::size_t Length = 0;
    std::size_t Position = 0;
  };

  static std::uint8_t* AllocateBuffer(std::size_t length);
  bool ReadFile(const std::string& fileName);
  std::uint8_t ReadByte();
  std::int32_t ReadDWord();
  std::string_view ReadString();
  bool SkipEntry(std::int32_t& offset, std::int32_t& size);
  bool ReadEntry();
  void RelocateAll();
  void DescrambleAll();
  void IndexAll();
  void GrowIndex();
  std::size_t SlotOf(const TFolded& name) const;
  static void DescrambleEntry(TResource& entry);
  static std::uint8_t Descramble(std::uint8_t value);

  // An entry's name is not copied: it stays in the buffer, just after the
  // previous entry's data.
  std::string_view NameOf(std::size_t index) const;
  TEntryList::value_type EntryAt(std::size_t index) const { return {NameOf(index), &FList[index]}; }

  TStream FStream;
  std::vector<TResource> FList;
  // A hash table over the upper-cased names, open addressing: a slot holds
  // 0 or 1 + the position in FList of the last entry of its name. Never
  // more than half full.
  std::vector<std::uint32_t> FIndex;
  std::size_t FIndexedNames = 0;
};
