// pokopack sounds and the listing of sound packs, run as a user runs them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "el/sound/sound_pack.h"
#include "platform/wav.h"
#include "tests/pokopack/pokopack_fixture.h"
#include "tests/sound/wav_builder.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. That check sits in an
// #if of its own because a compiler without __has_feature could not parse the call inside a shared
// condition.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

using pokopacktest::Quoted;
using pokopacktest::ToolRun;

// Sounds go into dir/snd and packs are written beside it, so a pack made by one run is never among
// the inputs of the next.
class SoundsCommandTest : public pokopacktest::PokopackFixture {
 protected:
  SoundsCommandTest() : PokopackFixture("poko_pokopack_sounds") {}
  void SetUp() override {
    PokopackFixture::SetUp();
    // With an empty dir the path would be plain "snd", and the folder would be made in the current
    // directory.
    if (!dir.empty()) fs::create_directories(dir / "snd");
  }

  // The length in seconds is frames / rate: 11025 frames at 22050 Hz make 0.50 s. A failed
  // assertion returns from this helper only, with the test marked as failed.
  void WriteSound(const std::string& name, uint32_t rate, size_t frames) {
    wavtest::WavRecipe recipe;
    recipe.rate = rate;
    recipe.data = wavtest::Samples16(wavtest::Ramp16(frames));
    ASSERT_TRUE(wavtest::WriteFile((dir / "snd" / name).string(), wavtest::BuildWav(recipe)));
  }

};

TEST_F(SoundsCommandTest, PacksEveryWavFileOfTheFolderAndListsThem) {
  // The two extensions differ in case, so the folder search has to ignore case to find both.
  WriteSound("Zap.wav", 22050, 11025);
  WriteSound("boom.WAV", 8000, 16000);
  const ToolRun packed = Pokopack("sounds " + Quoted(dir / "s.pak") + " " + Quoted(dir / "snd") + " --fresh");
  ASSERT_EQ(packed.status, 0) << packed.err;
  EXPECT_EQ(packed.out, (dir / "s.pak").string() + ": 2 sounds\n");

  // The entries hold the files' own samples, in name order.
  elSound::PackFile pack;
  ASSERT_TRUE(elSound::OpenPack((dir / "s.pak").string(), pack));
  const elSound::PackWalk walk = elSound::WalkPack(pack);
  ASSERT_EQ(walk.entries.size(), 2u);
  // The order is that of the file names as written, where 'Z' sorts before 'b'. Sorted by the
  // upper-case names stored in the pack, BOOM.WAV would come first.
  EXPECT_EQ(walk.entries[0].name, "ZAP.WAV");
  EXPECT_EQ(walk.entries[1].name, "BOOM.WAV");
  std::vector<uint8_t> data(walk.entries[1].dataSize);
  ASSERT_TRUE(elSound::ReadPackBytes(pack, walk.entries[1].dataOffset, walk.entries[1].dataSize, data.data()));
  elSound::ClosePack(pack);
  // Comparing whole vectors checks the length too: 16000 frames of two bytes are 32000 bytes.
  EXPECT_EQ(data, wavtest::Samples16(wavtest::Ramp16(16000)));

  const ToolRun listed = Pokopack("list " + Quoted(dir / "s.pak"));
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("sound pack, 2 entries"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("22050 Hz 16-bit mono, 0.50 s"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("8000 Hz 16-bit mono, 2.00 s"), std::string::npos) << listed.out;

  // Without --fresh the pack grows; the repeated names are marked.
  ASSERT_EQ(Pokopack("sounds " + Quoted(dir / "s.pak") + " " + Quoted(dir / "snd")).status, 0);
  const ToolRun twice = Pokopack("list " + Quoted(dir / "s.pak"));
  // The same two files are appended again, 2 + 2 entries; a repeated name neither replaces the
  // earlier entry nor is skipped.
  EXPECT_NE(twice.out.find("4 entries"), std::string::npos) << twice.out;
  EXPECT_NE(twice.out.find("(repeated: not loaded)"), std::string::npos) << twice.out;
}

TEST_F(SoundsCommandTest, RefusedFilesAreNamedAndADamagedPackSaysWhere) {
  WriteSound("good.wav", 8000, 100);
  // Eight bytes only: the RIFF tag and a little-endian length of 1, with no WAVE tag after them.
  ASSERT_TRUE(wavtest::WriteFile((dir / "snd" / "liar.wav").string(), {'R', 'I', 'F', 'F', 1, 0, 0, 0}));
  const ToolRun packed = Pokopack("sounds " + Quoted(dir / "s.pak") + " " + Quoted(dir / "snd"));
  // One refused file is enough for status 1, although the good one is still packed.
  EXPECT_EQ(packed.status, 1);
  EXPECT_NE(packed.err.find("liar.wav: not a WAV file the sound layer reads; left out"), std::string::npos)
      << packed.err;
  EXPECT_EQ(packed.out, (dir / "s.pak").string() + ": 1 sounds\n");

  std::vector<uint8_t> bytes = wavtest::ReadFile((dir / "s.pak").string());
  // The only entry holds 100 frames of 16 bits, 200 bytes, and they end the file; one byte less
  // leaves 199.
  bytes.resize(bytes.size() - 1);
  ASSERT_TRUE(wavtest::WriteFile((dir / "cut.pak").string(), bytes));
  const ToolRun cut = Pokopack("list " + Quoted(dir / "cut.pak"));
  EXPECT_EQ(cut.status, 1);
  // The heading still reaches standard output; the damage is reported on standard error.
  EXPECT_NE(cut.out.find("sound pack"), std::string::npos) << cut.out;
  EXPECT_NE(cut.err.find("200 bytes of sound data, 199 remain"), std::string::npos) << cut.err;

  struct Failure {
    std::string args;
    int status;
    std::string says;
  };
  // Status 2 goes with a wrong command line, status 1 with paths that cannot be used. The --stale
  // case gives both paths, so only the unknown option can bring up the usage text.
  const Failure failures[] = {
      {"sounds " + Quoted(dir / "s.pak"), 2, "usage: pokopack sounds PACK FOLDER [--fresh]"},
      {"sounds a b --stale", 2, "usage: pokopack sounds"},
      {"sounds " + Quoted(dir / "s.pak") + " " + Quoted(dir / "none"), 1, "not a folder"},
      {"sounds " + Quoted(dir / "snd") + " " + Quoted(dir / "snd"), 1, "is a folder"},
  };
  for (const Failure& f : failures) {
    const ToolRun run = Pokopack(f.args);
    EXPECT_EQ(run.status, f.status) << f.args;
    EXPECT_NE(run.err.find(f.says), std::string::npos) << f.args << ": " << run.err;
  }
  // Unlike "none" above, this folder exists, so the refusal has to come from finding nothing in
  // it.
  fs::create_directories(dir / "empty");
  const ToolRun empty = Pokopack("sounds " + Quoted(dir / "e.pak") + " " + Quoted(dir / "empty"));
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.err.find("holds no WAV files"), std::string::npos) << empty.err;
}

TEST_F(SoundsCommandTest, OnlyARegularFileHoldingASoundPackIsAppendedTo) {
  WriteSound("good.wav", 8000, 100);
  const std::string folder = " " + Quoted(dir / "snd");
  // A named pipe is refused at once, --fresh or not, and stays a pipe.
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
  for (const std::string fresh : {"", " --fresh"}) {
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a tool
    // that opened it before checking its type would hang.
    const ToolRun run = Pokopack("sounds " + Quoted(dir / "pipe") + folder + fresh);
    EXPECT_EQ(run.status, 1) << fresh;
    EXPECT_NE(run.err.find("pipe: not a regular file; nothing appended"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
  }
  // Files that are no sound pack keep every byte.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string says;
  } cases[] = {
      {"zeros.pak", std::vector<uint8_t>(4096, 0), "not a sound pack: an entry without a name at offset 0"},
      {"text.pak", std::vector<uint8_t>(40, 'x'), "not a sound pack: the file ends inside a name at offset 4"},
  };
  for (const Case& c : cases) {
    // The checks below print only the tool's output; the trace adds which file failed.
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(wavtest::WriteFile((dir / c.name).string(), c.bytes));
    const ToolRun run = Pokopack("sounds " + Quoted(dir / c.name) + folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // The whole content is compared, so an append, a cut or a rewrite would show.
    EXPECT_EQ(wavtest::ReadFile((dir / c.name).string()), c.bytes);
  }
}

TEST_F(SoundsCommandTest, AFourGibibyteHoleIsRefusedWithoutReadingItIntoMemory) {
  // A valid sound gives the tool something to append, so the refusal can only concern the pack.
  WriteSound("good.wav", 8000, 100);
  const fs::path hole = dir / "hole.pak";
  { std::ofstream(hole.string(), std::ios::binary); }
  // Growing the empty file leaves a hole that reads as zeros, and file systems with sparse files
  // store no data for it. The ull suffix matters: 4 << 30 does not fit in a 32-bit int.
  fs::resize_file(hole, 4ull << 30);
  // Under a 1 GiB address-space limit: walking the hole into a list of its
  // empty entries would need many gigabytes. A sanitizer's shadow memory
  // alone reserves more than that, so those builds run without the limit.
  const ToolRun run = Pokopack("sounds " + Quoted(hole) + " " + Quoted(dir / "snd"),
                               kSanitized ? "" : "ulimit -v 1048576");
  // The limit is counted in KiB, so 1048576 is 1 GiB. Running out of memory would not give the
  // message expected next.
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("not a sound pack: an entry without a name at offset 0"), std::string::npos) << run.err;
  EXPECT_EQ(fs::file_size(hole), 4ull << 30);
}

}  // namespace
