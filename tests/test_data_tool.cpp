// The data tool run as people run it: a separate process, files on disk,
// exit statuses and messages.
#include "archive/Resources.h"
#include "shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class DataToolTest : public testing::Test {
protected:
  void SetUp() override {
    FFolder = fs::temp_directory_path() / ("druvelo-data-tool-" + ProcessId());
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
  }
  void TearDown() override { fs::remove_all(FFolder); }

  fs::path Path(const std::string& name) const { return FFolder / name; }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string ReadFile(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Runs the tool in the test folder; its output and errors land in Out and Err.
  int Run(const std::string& arguments) {
    const std::string command =
        InFolder(FFolder.string()) + ShellQuoted(DRUVELO_DATA_TOOL) + " " + arguments + " > .out 2> .err";
    const int status = std::system(ShellCommand(command).c_str());
    FOut = ReadFile(Path(".out"));
    FErr = ReadFile(Path(".err"));
    return ExitStatus(status);
  }

  fs::path FFolder;
  std::string FOut;
  std::string FErr;
};

TEST_F(DataToolTest, PackListExtractRoundTrip) {
  std::string wave("RIFF\0\0\0\0WAVE", 12);
  for (int i = 0; i < 256; ++i)
    wave += static_cast<char>(i);
  WriteFile("bet.wav", wave);
  WriteFile("other.bin", "music bytes");
  WriteFile("empty", "");
  WriteFile("bet2.wav", "later");
  ASSERT_EQ(Run("pack data.dat bet.wav music.ogg=other.bin sub=empty BET.WAV=bet2.wav"), 0) << FErr;

  // The reader sees the plain bytes; the file holds them scrambled.
  TResources resources;
  ASSERT_TRUE(resources.Load(Path("data.dat").string()));
  const std::string archive = ReadFile(Path("data.dat"));
  EXPECT_EQ(archive.substr(0, 8), std::string("KQZRA\0\0\1", 8));
  EXPECT_EQ(archive.find("RIFF"), std::string::npos);

  ASSERT_EQ(Run("list data.dat"), 0) << FErr;
  EXPECT_EQ(FOut, "bet.wav\t268\nmusic.ogg\t11\nsub\t0\nBET.WAV\t5\n");

  ASSERT_EQ(Run("extract data.dat music.ogg -o music.ogg"), 0) << FErr;
  EXPECT_EQ(ReadFile(Path("music.ogg")), "music bytes");
  ASSERT_EQ(Run("extract data.dat Bet.Wav"), 0) << FErr;
  EXPECT_EQ(FOut, "later");
  ASSERT_EQ(Run("extract data.dat -o first.wav MUSIC.OGG"), 0) << FErr;
  EXPECT_EQ(ReadFile(Path("first.wav")), "music bytes");
  ASSERT_EQ(Run("extract data.dat sub"), 0) << FErr;
  EXPECT_EQ(FOut, "");

  // Written to a file too, the later of two entries of a name is the one
  // extracted.
  ASSERT_EQ(Run("extract data.dat bet.wav -o x.wav"), 0);
  EXPECT_EQ(ReadFile(Path("x.wav")), "later");

  // Packing what was extracted gives the same archive again.
  ASSERT_EQ(Run("extract data.dat music.ogg -o y"), 0);
  ASSERT_EQ(Run("pack again.dat bet.wav=bet.wav music.ogg=y sub=empty BET.WAV=x.wav"), 0);
  EXPECT_EQ(ReadFile(Path("again.dat")), archive);
}

TEST_F(DataToolTest, RefusalsWriteNothing) {
  WriteFile("a.wav", "a");
  fs::create_directory(Path("folder"));
  // A sparse file of 2^31 bytes, one too many for an entry.
  std::ofstream(Path("huge.bin")).close();
  fs::resize_file(Path("huge.bin"), 1ULL << 31);
  const std::string longName(256, 'n');
  const std::string refused[] = {"a.wav " + longName + "=a.wav", "a.wav huge.bin", "a.wav missing.wav",
                                 "a.wav folder"};
  for (const auto& arguments : refused) {
    EXPECT_EQ(Run("pack out.dat " + arguments), 1) << arguments;
    EXPECT_FALSE(FErr.empty()) << arguments;
    EXPECT_FALSE(fs::exists(Path("out.dat"))) << arguments;
  }
  // A refusal also keeps an existing archive as it was.
  ASSERT_EQ(Run("pack out.dat a.wav"), 0);
  const std::string before = ReadFile(Path("out.dat"));
  EXPECT_EQ(Run("pack out.dat a.wav huge.bin"), 1);
  EXPECT_EQ(ReadFile(Path("out.dat")), before);
  // 255 bytes is still a valid name.
  EXPECT_EQ(Run("pack ok.dat " + std::string(255, 'n') + "=a.wav"), 0) << FErr;
  EXPECT_EQ(Run("list ok.dat"), 0);
  EXPECT_EQ(FOut, std::string(255, 'n') + "\t1\n");
}

TEST_F(DataToolTest, FailuresAndUsageErrors) {
  WriteFile("broken.dat", "KQZRB\0\0\1");
  WriteFile("a.wav", "a");
  ASSERT_EQ(Run("pack data.dat a.wav"), 0);

  EXPECT_EQ(Run("list broken.dat"), 1);
  EXPECT_EQ(FOut, "");
  EXPECT_NE(FErr.find("not a valid archive"), std::string::npos) << FErr;
  EXPECT_EQ(std::count(FErr.begin(), FErr.end(), '\n'), 1) << FErr;
  EXPECT_EQ(Run("list missing.dat"), 1);
  EXPECT_EQ(Run("extract broken.dat a.wav"), 1);
  EXPECT_EQ(Run("extract data.dat b.wav -o b.wav"), 1);
  EXPECT_FALSE(FErr.empty());
  EXPECT_FALSE(fs::exists(Path("b.wav")));

  for (const char* arguments :
       {"", "frobnicate", "pack", "pack out.dat", "list", "list a b", "extract data.dat",
        "extract data.dat a.wav extra", "extract data.dat a.wav -o"}) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    EXPECT_NE(FErr.find("usage:"), std::string::npos) << arguments;
  }
  EXPECT_FALSE(fs::exists(Path("out.dat")));

  // Asked for, the usage is an answer on standard output.
  for (const char* arguments : {"-h", "--help"}) {
    EXPECT_EQ(Run(arguments), 0) << arguments;
    EXPECT_EQ(FOut.rfind("usage: druvelo-data pack", 0), 0u) << FOut;
    EXPECT_EQ(FErr, "") << arguments;
  }
}

} // namespace
