/*
 * Tests the archive reader by writing small binary files to the temp folder, loading them through
 * TResources and comparing what can then be looked up. TArchive chains calls that append raw
 * bytes, names, sizes or whole entries, so a test can stop in the middle of an entry or declare a
 * size that its data doesn't match. The fixture writes those bytes to a file, loads it into the
 * one TResources that a test's calls share, and deletes the files after the test. The last test
 * runs its load in a forked child, because it lowers a limit that holds for the whole process.
 */
#include "archive/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
// The address-space limit of a child process is POSIX's.
#if !defined(_WIN32)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#define DRUVELO_ADDRESS_LIMIT 1
#endif

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature. That query sits in
// a nested #if because a compiler without __has_feature couldn't parse it as part of the #elif
// condition.
#define DRUVELO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRUVELO_ASAN 1
#endif
#endif

namespace {

using TBytes = std::vector<std::uint8_t>;

// Swaps the two halves of the byte, then inverts all bits: 0x12 becomes 0x21, then 0xDE. The shift
// is done in int, so the cast has to drop the bits above the low eight. Applying it twice gives
// the plain byte back, so the same function scrambles and descrambles.
std::uint8_t Stored(std::uint8_t plain) { return static_cast<std::uint8_t>(~(plain << 4 | plain >> 4)); }

// Builds archive files byte by byte, so broken ones are as easy as good ones.
struct TArchive {
  TBytes Bytes;

  static TArchive Header() {
    TArchive archive;
    // Five magic bytes, one byte of any value at offset 5, then the version with its low byte
    // first: 0x00, 0x01 is 256. Entries start at offset 8.
    archive.Append({'K', 'Q', 'Z', 'R', 'A', 0x7E, 0x00, 0x01});
    return archive;
  }
  TArchive& Append(const TBytes& bytes) {
    Bytes.insert(Bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  TArchive& Name(const std::string& name) {
    // The length is a single byte, so a name may have at most 255 characters; one of 256 would be
    // stored with length 0 and its characters would be read as the next fields.
    Bytes.push_back(static_cast<std::uint8_t>(name.size()));
    Bytes.insert(Bytes.end(), name.begin(), name.end());
    return *this;
  }
  TArchive& Size(std::int32_t size) {
    // Going through unsigned keeps the bit pattern of negative sizes, so -1 is written as four
    // 0xFF bytes. The low byte comes first.
    const auto value = static_cast<std::uint32_t>(size);
    for (int shift = 0; shift < 32; shift += 8)
      Bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return *this;
  }
  // A whole entry whose plain data is given; it is stored scrambled.
  TArchive& Entry(const std::string& name, const TBytes& plain) {
    Name(name).Size(static_cast<std::int32_t>(plain.size()));
    for (std::uint8_t byte : plain)
      Bytes.push_back(Stored(byte));
    return *this;
  }
};

class ResourcesTest : public testing::Test {
protected:
  void TearDown() override {
    for (const auto& path : FPaths)
      std::filesystem::remove(path);
  }

  std::string Write(const TBytes& bytes) {
    // The process id keeps test processes that run side by side apart, and the count of paths so
    // far keeps files within one test apart.
    const auto path = std::filesystem::temp_directory_path() /
                      ("druvelo-resources-" + std::to_string(getpid()) + "-" + std::to_string(FPaths.size()));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a load opens the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    FPaths.push_back(path);
    return path.string();
  }
  bool Load(const TArchive& archive) { return FResources.Load(Write(archive.Bytes)); }
  TBytes Data(const std::string& name) {
    // A missing entry and an entry of size 0 both give an empty result, so a test that must tell
    // them apart calls Find itself.
    const TResource* entry = FResources.Find(name);
    if (!entry)
      return {};
    return TBytes(entry->FData, entry->FData + entry->FSize);
  }

  TResources FResources;
  std::vector<std::filesystem::path> FPaths;
};

TEST_F(ResourcesTest, HeaderAloneIsAnEmptyArchive) {
  ASSERT_TRUE(Load(TArchive::Header()));
  EXPECT_TRUE(FResources.Entries().empty());
  EXPECT_EQ(FResources.Find("bet.wav"), nullptr);
  EXPECT_EQ(FResources.Find(""), nullptr);
}

TEST_F(ResourcesTest, AnyValueAtOffsetFiveIsAccepted) {
  for (int value : {0x00, 0x41, 0xFF}) {
    TArchive archive = TArchive::Header().Entry("a", {1});
    archive.Bytes[5] = static_cast<std::uint8_t>(value);
    EXPECT_TRUE(Load(archive)) << value;
  }
}

// Every one of these fails and leaves nothing findable, even when entries
// before the fault were read.
TEST_F(ResourcesTest, BrokenArchivesFailAndLeaveItEmpty) {
  const TBytes header = TArchive::Header().Bytes;
  // Most entry faults come after a complete bet.wav, so the reader has already taken in one good
  // entry when it meets them. In the last case the data would start at offset 28, and 28 +
  // 2147483639 no longer fits in 32 signed bits, so a bounds check that adds the two would wrap.
  const struct {
    const char* Why;
    TBytes Bytes;
  } cases[] = {
      {"empty file", {}},
      {"seven bytes", TBytes(header.begin(), header.begin() + 7)},
      {"magic in lower case", TArchive().Append({'k', 'q', 'z', 'r', 'a', 0, 0, 1}).Bytes},
      {"magic in mixed case", TArchive().Append({'K', 'q', 'Z', 'R', 'A', 0, 0, 1}).Bytes},
      {"version 1", TArchive().Append({'K', 'Q', 'Z', 'R', 'A', 0, 1, 0}).Bytes},
      {"version 257", TArchive().Append({'K', 'Q', 'Z', 'R', 'A', 0, 1, 1}).Bytes},
      {"name cut off", TArchive::Header().Entry("bet.wav", {1, 2}).Append({9, 'm', 'u', 's'}).Bytes},
      {"size field missing", TArchive::Header().Entry("bet.wav", {1, 2}).Name("music.ogg").Bytes},
      {"size field cut off", TArchive::Header().Entry("bet.wav", {1, 2}).Name("x").Append({1, 0, 0}).Bytes},
      {"data past the end",
       TArchive::Header().Entry("bet.wav", {1, 2}).Name("x").Size(3).Append({1, 2}).Bytes},
      {"negative size", TArchive::Header().Entry("bet.wav", {1, 2}).Name("x").Size(-1).Bytes},
      {"most negative size", TArchive::Header().Entry("bet.wav", {1, 2}).Name("x").Size(INT32_MIN).Bytes},
      {"size near 2^31",
       TArchive::Header().Entry("bet.wav", {1, 2}).Name("x").Size(INT32_MAX).Append({1}).Bytes},
      {"size 2^31 - 9", TArchive::Header().Entry("bet.wav", {1, 2}).Name("x").Size(INT32_MAX - 8).Bytes},
  };
  for (const auto& c : cases) {
    // A good load comes first each time, so a failed load must also drop what the earlier one
    // left.
    ASSERT_TRUE(Load(TArchive::Header().Entry("bet.wav", {1, 2})));
    EXPECT_FALSE(FResources.Load(Write(c.Bytes))) << c.Why;
    EXPECT_TRUE(FResources.Entries().empty()) << c.Why;
    EXPECT_EQ(FResources.Find("bet.wav"), nullptr) << c.Why;
  }
}

TEST_F(ResourcesTest, MissingFileOrFolderFails) {
  EXPECT_FALSE(FResources.Load("/nonexistent/druvelo/data.dat"));
  // On Linux a folder can be opened for reading and only the read fails, so checking the open
  // alone would not catch this.
  EXPECT_FALSE(FResources.Load(std::filesystem::temp_directory_path().string()));
  EXPECT_FALSE(FResources.Load(""));
}

TEST_F(ResourcesTest, DataIsDescrambledInPlace) {
  ASSERT_TRUE(Load(TArchive::Header().Name("bet.wav").Size(4).Append({0x12, 0x00, 0xFF, 0x0F})));
  EXPECT_EQ(Data("bet.wav"), (TBytes{0xDE, 0xFF, 0x00, 0x0F}));
}

// Every byte value, at every alignment and length, so the fast path and the
// tail agree with the byte-wise transform.
TEST_F(ResourcesTest, EveryByteValueAtEveryAlignment) {
  // 7 is odd, so any 256 consecutive indices give every byte value once. The shortest entry below
  // still has 273 - 17 = 256 bytes.
  TBytes plain(256 + 17);
  for (std::size_t i = 0; i < plain.size(); ++i)
    plain[i] = static_cast<std::uint8_t>(i * 7);
  TArchive archive = TArchive::Header();
  // Here length is the number of bytes cut off the end: entries run from 273 down to 256 bytes,
  // which covers every remainder modulo 16. The changing sizes also shift where the data starts,
  // at 19 for the first entry and 303 for the second.
  for (std::size_t length = 0; length <= 17; ++length)
    archive.Entry("entry" + std::to_string(length), TBytes(plain.begin(), plain.end() - length));
  ASSERT_TRUE(Load(archive));
  for (std::size_t length = 0; length <= 17; ++length)
    EXPECT_EQ(Data("entry" + std::to_string(length)), TBytes(plain.begin(), plain.end() - length)) << length;
}

TEST_F(ResourcesTest, EntriesKeepFileOrderAndPointIntoTheFile) {
  ASSERT_TRUE(Load(TArchive::Header().Entry("music.ogg", {1, 2, 3}).Entry("", {}).Entry("Bet.wav", {4})));
  const auto& entries = FResources.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].first, "music.ogg");
  EXPECT_EQ(entries[1].first, "");
  EXPECT_EQ(entries[2].first, "Bet.wav");
  // Each sum is the end of the previous entry plus the length byte, the name and the four size
  // bytes. The first data starts at 22 and takes 3 bytes, so the next entry begins at 25; the
  // nameless one ends at 30.
  EXPECT_EQ(entries[0].second->FOffset, 8 + 1 + 9 + 4);
  EXPECT_EQ(entries[1].second->FOffset, 25 + 1 + 4);
  EXPECT_EQ(entries[2].second->FOffset, 30 + 1 + 7 + 4);
  EXPECT_EQ(entries[2].second->FData - entries[0].second->FData, 42 - 22);
}

TEST_F(ResourcesTest, LookupIgnoresLetterCaseAndTheLastEntryWins) {
  ASSERT_TRUE(Load(TArchive::Header().Entry("bet.wav", {1}).Entry("music.ogg", {2}).Entry("BET.WAV", {3})));
  for (const char* name : {"bet.wav", "BET.WAV", "Bet.Wav"})
    EXPECT_EQ(Data(name), TBytes{3}) << name;
  // Entries that share a name all stay in the list, and Find gives the very object listed last.
  EXPECT_EQ(FResources.Find("bet.wav"), FResources.Entries()[2].second);
  EXPECT_EQ(Data("MUSIC.OGG"), TBytes{2});
  EXPECT_EQ(FResources.Find("bet"), nullptr);
  EXPECT_EQ(FResources.Find("bet.wav "), nullptr);
}

// Only a to z fold: bytes outside ASCII stay as they are, whatever the locale.
TEST_F(ResourcesTest, OnlyAsciiLettersFold) {
  // 0xE9 and 0xC9 differ by 0x20, as do [ and {, just like a small and a capital letter. Folding
  // by that bit without a range check would make these pairs match.
  ASSERT_TRUE(Load(TArchive::Header().Entry("\xE9t\xE9.wav", {1}).Entry("[a]", {2})));
  EXPECT_NE(FResources.Find("\xE9T\xE9.WAV"), nullptr);
  EXPECT_EQ(FResources.Find("\xC9T\xC9.WAV"), nullptr);
  EXPECT_NE(FResources.Find("[A]"), nullptr);
  EXPECT_EQ(FResources.Find("{A}"), nullptr);
}

TEST_F(ResourcesTest, SizeZeroEntryIsFoundWithoutData) {
  // The data of "last" would start exactly at the end of the file, which is valid for size 0.
  ASSERT_TRUE(Load(TArchive::Header().Entry("empty", {}).Entry("last", {})));
  const TResource* entry = FResources.Find("empty");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->FSize, 0);
  ASSERT_NE(FResources.Find("last"), nullptr);
  EXPECT_EQ(FResources.Find("last")->FSize, 0);
}

TEST_F(ResourcesTest, SecondLoadReplacesTheFirst) {
  ASSERT_TRUE(Load(TArchive::Header().Entry("bet.wav", {1}).Entry("draw.wav", {2})));
  ASSERT_TRUE(Load(TArchive::Header().Entry("accept.wav", {3})));
  EXPECT_EQ(FResources.Find("bet.wav"), nullptr);
  EXPECT_EQ(FResources.Find("draw.wav"), nullptr);
  EXPECT_EQ(Data("accept.wav"), TBytes{3});
  EXPECT_EQ(FResources.Entries().size(), 1u);
}

TEST_F(ResourcesTest, ClearEmptiesTheArchive) {
  ASSERT_TRUE(Load(TArchive::Header().Entry("bet.wav", {1})));
  FResources.Clear();
  EXPECT_EQ(FResources.Find("bet.wav"), nullptr);
  EXPECT_TRUE(FResources.Entries().empty());
}

#if defined(DRUVELO_ADDRESS_LIMIT)
// The address space this process holds now, as the kernel counts it for
// its limit.
std::size_t AddressSpaceBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  // The first field of statm is the total size in pages, while RLIMIT_AS counts bytes.
  statm >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A hostile file made of nothing but entries without data, as short as the
// format allows, cannot make the reader ask for more than a few times the
// file's size: in a child process whose address space may grow by six times
// the file's size and no more, it still loads whole.
TEST_F(ResourcesTest, AFileOfEmptyEntriesLoadsInAFewTimesItsSize) {
#ifdef DRUVELO_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves address space of its own";
#endif
  constexpr std::size_t FileBytes = std::size_t(20) << 20;
  constexpr std::size_t Headroom = std::size_t(32) << 20;
  const struct {
    const char* Why;
    std::size_t NameLength;
  } cases[] = {{"no names", 0}, {"a different name each", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    const std::size_t entryBytes = 1 + c.NameLength + 4;
    // Five bytes per nameless entry give 4194302 entries, so six times the file's size leaves
    // about 30 bytes for each, and eight bytes per named entry give 2621439.
    const std::size_t count = (FileBytes - 8) / entryBytes;
    TBytes bytes = TArchive::Header().Bytes;
    bytes.reserve(8 + count * entryBytes);
    std::string last;
    // The name is the index, low byte first. The last one, 0x27FFFE, becomes FE FF 27 and holds no
    // letters, so case folding can't make an earlier name equal to it. Nameless entries all share
    // one name, and there the last must win.
    for (std::size_t i = 0; i < count; ++i) {
      std::string name(c.NameLength, '\0');
      for (std::size_t k = 0; k < c.NameLength; ++k)
        name[k] = static_cast<char>(i >> (8 * k));
      bytes.push_back(static_cast<std::uint8_t>(name.size()));
      bytes.insert(bytes.end(), name.begin(), name.end());
      bytes.insert(bytes.end(), 4, 0);
      last = name;
    }
    const std::string path = Write(bytes);
    // Assigning an empty vector releases the 20 MiB buffer before the fork; clear() would keep its
    // capacity.
    bytes = TBytes();

    // The child must leave through _exit on each path: returning would run the rest of the tests
    // and TearDown a second time.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // The limit is what the child already holds plus 6 * 20 + 32 = 152 MiB.
      const rlimit limit{AddressSpaceBytes() + 6 * FileBytes + Headroom,
                         AddressSpaceBytes() + 6 * FileBytes + Headroom};
      if (setrlimit(RLIMIT_AS, &limit) != 0)
        _exit(3);
      TResources archive;
      if (!archive.Load(path))
        _exit(1);
      const auto entries = archive.Entries();
      // The size is compared first, so count - 1 is a valid index in the checks after it.
      const bool whole = entries.size() == count && archive.Find(last) == entries[count - 1].second &&
                         entries[count - 1].first == last;
      _exit(whole ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this has to hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the load failed, 2: entries missing, 3: no limit";
  }
}

#endif
} // namespace
