#pragma once

// The sound archive, data.dat: named entries whose data bytes are stored
// scrambled. The whole file is read in one piece, every entry is descrambled
// once in place, and entries are handed out as pointers into that buffer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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
  TResources() = default;
  virtual ~TResources();
  TResources(const TResources&) = delete;
  TResources& operator=(const TResources&) = delete;

  // Replaces the contents with the archive in the named file; false on any
  // failure, which leaves the archive empty.
  bool Load(const std::string& fileName);
  // The entry of that name, letter case ignored; the last in the file wins.
  // Null when there is none.
  const TResource* Find(const std::string& name) const;
  void Clear();

  // The entries in file order, for tools that list an archive.
  const std::vector<std::pair<std::string, std::unique_ptr<TResource>>>& Entries() const { return FList; }

  // The byte as stored in the archive for a plain byte, and the other way
  // round: the transform is its own inverse. For tools that write archives.
  static std::uint8_t Scramble(std::uint8_t value) { return Descramble(value); }
  static void ScrambleBytes(std::uint8_t* bytes, std::size_t count);

private:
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
  std::uint16_t ReadWord();
  std::int32_t ReadDWord();
  std::string ReadString();
  bool ReadEntry();
  void RelocateAll();
  void DescrambleAll();
  void IndexAll();
  static void DescrambleEntry(TResource& entry);
  static std::uint8_t Descramble(std::uint8_t value);

  TStream FStream;
  std::vector<std::pair<std::string, std::unique_ptr<TResource>>> FList;
  // Upper-cased name to the position in FList of the last entry of that name.
  std::unordered_map<std::string, std::size_t> FIndex;
};
