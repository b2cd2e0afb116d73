// druvelo-data: makes, lists and unpacks the game's sound archive, for people
// who make or replace the game's sounds. The game itself only reads archives.
//
//   druvelo-data pack OUT.dat FILE...          (FILE is PATH or NAME=PATH)
//   druvelo-data list FILE.dat
//   druvelo-data extract FILE.dat NAME [-o OUT]

#include "archive/Resources.h"
#include "tools/Platform.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
// An entry's name length is written as one byte, so 255 is the longest that fits.
constexpr std::size_t MaxNameLength = 255;
// 2^31 - 1, the largest signed 32-bit value. Pack holds both an entry's size and the place where
// its data starts to it.
constexpr std::uint64_t MaxEntrySize = std::numeric_limits<std::int32_t>::max();
// Inputs are copied through one buffer of this size, 1 MiB, so a large file is never held whole in
// memory.
constexpr std::size_t ChunkSize = 1 << 20;

namespace fs = std::filesystem;

const char Usage[] = "usage: druvelo-data pack OUT.dat FILE...   (FILE is PATH or NAME=PATH)\n"
                     "       druvelo-data list FILE.dat\n"
                     "       druvelo-data extract FILE.dat NAME [-o OUT]\n";

// Without a reason it prints the usage alone. The status differs from Fail's, so a script can tell
// a wrong command line from a job that failed.
int UsageError(const char* why = nullptr) {
  if (why)
    std::fprintf(stderr, "druvelo-data: %s\n", why);
  std::fputs(Usage, stderr);
  return ExitUsage;
}

// Answers the status so that callers can write `return Fail(...)`; leaving the function then
// destroys any TOutput, which removes its unfinished file.
int Fail(const std::string& message) {
  std::fprintf(stderr, "druvelo-data: %s\n", message.c_str());
  return ExitFailure;
}

using TFile = std::unique_ptr<std::FILE, TFileCloser>;

// A file written beside its destination and renamed over it only once it is
// complete, so a failure leaves the destination as it was.
class TOutput {
public:
  // The temporary file shares the destination's folder, which keeps the later rename within one
  // directory. For "out/a.dat" the pattern is "out/.a.dat.XXXXXX"; a bare "a.dat" has no parent
  // path, so "." stands in.
  explicit TOutput(const std::string& path) : FPath(path) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    FFile.reset(CreateNewFile(pattern));
    // The name is kept only when a file was created, so the destructor can't remove something this
    // object didn't make. Callers learn of a failure from a null File().
    if (FFile)
      FTemporary = pattern;
  }
  ~TOutput() {
    // Closed before it is removed, because Windows refuses to delete a file that is still open
    // this way.
    FFile.reset();
    if (!FTemporary.empty())
      std::remove(FTemporary.c_str());
  }
  TOutput(const TOutput&) = delete;
  TOutput& operator=(const TOutput&) = delete;

  std::FILE* File() const { return FFile.get(); }
  // Without an open file this answers false, so a caller may skip the check of File(). A count of
  // 0 succeeds on an open file, which lets empty entries through.
  bool Write(const void* bytes, std::size_t count) {
    return FFile && std::fwrite(bytes, 1, count, FFile.get()) == count;
  }
  bool Commit() {
    if (!FFile || std::fflush(FFile.get()) != 0 || std::ferror(FFile.get()))
      return false;
    // release() comes first because fclose ends the stream even when it fails; the destructor must
    // not close it again. FTemporary is still set at this point, so a failure here still removes
    // the file.
    if (std::fclose(FFile.release()) != 0)
      return false;
    // Over a file already there too (Windows' rename refuses one).
    std::error_code error;
    fs::rename(FTemporary, FPath, error);
    if (error) {
      // Callers report through strerror(errno), so the system's own code is turned into the
      // portable one that errno uses.
      errno = error.default_error_condition().value();
      return false;
    }
    // The temporary name no longer exists after the rename; clearing it leaves the destructor
    // nothing to remove.
    FTemporary.clear();
    return true;
  }

private:
  std::string FPath;
  std::string FTemporary;
  TFile FFile;
};

struct TInput {
  std::string Name;
  std::string Path;
  std::uint64_t Size = 0;
};

// NAME=PATH when the argument holds '=', otherwise the path names itself.
TInput ParseInput(const std::string& argument) {
  TInput input;
  const auto equals = argument.find('=');
  if (equals != std::string::npos) {
    // The first '=' splits, so "a=b=c" means name "a" and path "b=c". A path that itself holds '='
    // therefore needs a name in front. Without any, "sounds/bet.wav" is stored as "bet.wav".
    input.Name = argument.substr(0, equals);
    input.Path = argument.substr(equals + 1);
  } else {
    input.Path = argument;
    input.Name = fs::path(argument).filename().string();
  }
  return input;
}

// Lowest byte first, whatever the machine's own order: 300 (0x12C) becomes 2C 01 00 00.
void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

int Pack(const std::string& outPath, const std::vector<std::string>& arguments) {
  // Everything is checked before anything is written, so a refusal leaves no
  // file behind.
  std::vector<TInput> inputs;
  // Follows the archive as it will be laid out: the header, then for each entry one length byte,
  // the name, four size bytes and the data. A 1000-byte "bet.wav" adds 1 + 7 + 4 = 12 to reach its
  // data, then 1000.
  std::uint64_t position = sizeof ArchiveHeader;
  for (const auto& argument : arguments) {
    TInput input = ParseInput(argument);
    if (input.Path.empty())
      return Fail("no file given in '" + argument + "'");
    if (input.Name.size() > MaxNameLength)
      return Fail("name '" + input.Name + "' is " + std::to_string(input.Name.size()) +
                  " bytes long; an archive holds names of at most 255 bytes");
    std::error_code error;
    const auto status = fs::status(input.Path, error);
    if (error || !fs::exists(status))
      return Fail("cannot read '" + input.Path + "': " + (error ? error.message() : "no such file"));
    // Symbolic links were followed by status, so a link to a regular file passes. Folders and
    // pipes are refused, having no fixed size to write ahead of the data.
    if (!fs::is_regular_file(status))
      return Fail("'" + input.Path + "' is not a regular file");
    input.Size = fs::file_size(input.Path, error);
    if (error)
      return Fail("cannot read '" + input.Path + "': " + error.message());
    if (input.Size > MaxEntrySize)
      return Fail("'" + input.Path + "' is " + std::to_string(input.Size) +
                  " bytes long; an archive holds entries of less than 2^31 bytes (2147483648)");
    position += 1 + input.Name.size() + 4;
    // The reader places each entry's data by a 32-bit position in the file.
    if (position > MaxEntrySize)
      return Fail("the archive would be too large: '" + input.Path + "' would start beyond 2^31 - 1 bytes");
    // The last entry may end beyond the limit, since the test is on where data starts; an entry
    // after it would then be refused.
    position += input.Size;
    inputs.push_back(std::move(input));
  }

  TOutput output(outPath);
  if (!output.File())
    return Fail("cannot write '" + outPath + "': " + std::strerror(errno));
  if (!output.Write(ArchiveHeader, sizeof ArchiveHeader))
    return Fail("cannot write '" + outPath + "': " + std::strerror(errno));
  std::vector<std::uint8_t> chunk(ChunkSize);
  for (const auto& input : inputs) {
    std::vector<std::uint8_t> head;
    // The cast loses nothing, as longer names were refused above. The head is written as it is;
    // the data alone is scrambled.
    head.push_back(static_cast<std::uint8_t>(input.Name.size()));
    head.insert(head.end(), input.Name.begin(), input.Name.end());
    PutLittleEndian(head, static_cast<std::uint32_t>(input.Size));
    if (!output.Write(head.data(), head.size()))
      return Fail("cannot write '" + outPath + "': " + std::strerror(errno));
    TFile file(std::fopen(input.Path.c_str(), "rb"));
    if (!file)
      return Fail("cannot read '" + input.Path + "': " + std::strerror(errno));
    std::uint64_t copied = 0;
    while (copied < input.Size) {
      const std::size_t want =
          static_cast<std::size_t>(std::min<std::uint64_t>(ChunkSize, input.Size - copied));
      const std::size_t got = std::fread(chunk.data(), 1, want, file.get());
      // End of file or a read error: the count then falls short and the test after the loop
      // refuses the input.
      if (got == 0)
        break;
      TResources::ScrambleBytes(chunk.data(), got);
      if (!output.Write(chunk.data(), got))
        return Fail("cannot write '" + outPath + "': " + std::strerror(errno));
      copied += got;
    }
    // The size already written must match the data exactly, or the entries after it would be
    // misread. A file that shrank leaves copied too small; one that grew still has a byte for
    // fgetc to return.
    if (copied != input.Size || std::fgetc(file.get()) != EOF)
      return Fail("'" + input.Path + "' changed while it was being packed");
  }
  if (!output.Commit())
    return Fail("cannot write '" + outPath + "': " + std::strerror(errno));
  return 0;
}

int List(const std::string& archivePath) {
  TResources resources;
  if (!resources.Load(archivePath))
    return Fail("'" + archivePath + "' is not a valid archive");
  for (const auto& [name, entry] : resources.Entries()) {
    // Written by its length rather than as a C string, so a zero byte inside a name doesn't cut it
    // short.
    std::fwrite(name.data(), 1, name.size(), stdout);
    std::printf("\t%d\n", static_cast<int>(entry->FSize));
  }
  // Output is buffered, so a full disk may first show when it is flushed.
  return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the listing");
}

int Extract(const std::string& archivePath, const std::string& name, const std::string* outPath) {
  TResources resources;
  if (!resources.Load(archivePath))
    return Fail("'" + archivePath + "' is not a valid archive");
  const TResource* entry = resources.Find(name);
  if (!entry)
    return Fail("'" + archivePath + "' holds no entry named '" + name + "'");
  const auto size = static_cast<std::size_t>(entry->FSize);
  if (!outPath) {
    if (std::fwrite(entry->FData, 1, size, stdout) != size || std::fflush(stdout) != 0)
      return Fail("cannot write to standard output");
    return 0;
  }
  // A failed open needs no test of its own, because Write answers false without a file.
  TOutput output(*outPath);
  if (!output.Write(entry->FData, size) || !output.Commit())
    return Fail("cannot write '" + *outPath + "': " + std::strerror(errno));
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  // Comes before any output, since extract may send an entry's raw bytes to standard output.
  BinaryStandardOutput();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty())
    return UsageError();
  const std::string& command = args[0];
  if (command == "-h" || command == "--help") {
    std::fputs(Usage, stdout);
    return 0;
  }
  if (command == "pack") {
    if (args.size() < 3)
      return UsageError("pack needs an output file and at least one file to pack");
    return Pack(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
  }
  if (command == "list") {
    if (args.size() != 2)
      return UsageError("list needs exactly one archive");
    return List(args[1]);
  }
  if (command == "extract") {
    std::vector<std::string> positional;
    const std::string* outPath = nullptr;
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "-o") {
        if (outPath || i + 1 >= args.size())
          return UsageError("-o needs one output file");
        // Points into args, which isn't changed afterwards and outlives the call to Extract. The
        // increment skips the file name, so it isn't taken as a positional argument.
        outPath = &args[++i];
      } else {
        positional.push_back(args[i]);
      }
    }
    if (positional.size() != 2)
      return UsageError("extract needs an archive and one entry name");
    return Extract(positional[0], positional[1], outPath);
  }
  return UsageError(("unknown command '" + command + "'").c_str());
}
