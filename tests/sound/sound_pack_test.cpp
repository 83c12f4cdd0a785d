// Sound packs: the file layout the builders write, the folder conversion,
// finding entries by name, and packs that end inside an entry or lie about
// their sizes.
#include "el/sound/sound_pack.h"

#include <fstream>

#include "platform/file_reports.h"
#include "platform/program_identity.h"
#include "tests/sound/sound_fixture.h"

namespace {

using wavtest::Put32;

constexpr const char* kPackBox = "elSound::LoadPack : ";

// Builds packs byte by byte with Entry and PcmRecord, apart from the code under test, so that what
// Convert writes and what LoadPack reads are held to the layout itself and not just to each other.
class SoundPackTest : public SoundTest {
 protected:
  // A 16-bit mono sound at 8000 Hz of `frames` frames of one value.
  void WriteSound(const std::string& name, int16_t value, size_t frames) {
    wavtest::WavRecipe recipe;
    recipe.data = wavtest::Constant16(value, frames);
    WriteWav(name, recipe);
  }
  // The entry as a pack stores it.
  static std::vector<uint8_t> Entry(const std::string& name, const std::vector<uint8_t>& record,
                                    const std::vector<uint8_t>& data) {
    // An entry is the data size, the name with its closing zero, the format record's size, the
    // record and the data. ONE.WAV with an 18-byte record and 16 bytes of data takes 4 + 8 + 4 +
    // 18 + 16 = 50 bytes; the tests that cut or change a pack count on these offsets.
    std::vector<uint8_t> out;
    Put32(out, static_cast<uint32_t>(data.size()));
    for (char c : name) out.push_back(static_cast<uint8_t>(c));
    out.push_back(0);
    Put32(out, static_cast<uint32_t>(record.size()));
    out.insert(out.end(), record.begin(), record.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
  }
  static std::vector<uint8_t> PcmRecord(uint32_t rate) {
    // The 18 bytes of a PCM format: tag 1, one channel, the rate, bytes per second, 2 bytes a
    // frame, 16 bits, and a last field of 0 for no extra bytes. At 8000 Hz the bytes per second
    // are 16000.
    std::vector<uint8_t> r;
    wavtest::Put16(r, 1);
    wavtest::Put16(r, 1);
    Put32(r, rate);
    Put32(r, rate * 2);
    wavtest::Put16(r, 2);
    wavtest::Put16(r, 16);
    wavtest::Put16(r, 0);
    return r;
  }
  uint32_t LoadedBytes(int n) { return platform::AudioBufferSize(SoundObjects[n].buffers[0]); }
};

TEST_F(SoundPackTest, ConvertWritesEveryWavFileOfTheFolderInNameOrder) {
  WriteSound("snd/c.WAV", 3, 3);
  WriteSound("snd/A.wav", 1, 1);
  WriteSound("snd/b.wav", 2, 2);
  ASSERT_TRUE(wavtest::WriteFile(Path("snd/notes.txt"), {1, 2, 3}));
  EXPECT_EQ(elSound::Convert("all.pak", "snd", 1), 1);
  const std::vector<uint8_t> record = PcmRecord(8000);
  std::vector<uint8_t> expected;
  for (const auto& [name, value, frames] :
       {std::tuple{"A.WAV", 1, 1}, std::tuple{"B.WAV", 2, 2}, std::tuple{"C.WAV", 3, 3}}) {
    const std::vector<uint8_t> entry =
        Entry(name, record, wavtest::Constant16(static_cast<int16_t>(value), frames));
    expected.insert(expected.end(), entry.begin(), entry.end());
  }
  EXPECT_EQ(wavtest::ReadFile(Path("all.pak")), expected);

  // Without the fresh flag the pack grows by the folder again; the later
  // entries of the same names are never found.
  EXPECT_EQ(elSound::Convert("all.pak", "snd", 0), 1);
  EXPECT_EQ(wavtest::ReadFile(Path("all.pak")).size(), 2 * expected.size());
  EXPECT_EQ(elSound::Convert("all.pak", "snd", 1), 1);
  EXPECT_EQ(wavtest::ReadFile(Path("all.pak")), expected);

  // The program folder itself, and a folder with no WAV files.
  WriteSound("top.wav", 4, 4);
  EXPECT_EQ(elSound::Convert("top.pak", "", 1), 1);
  EXPECT_EQ(wavtest::ReadFile(Path("top.pak")),
            Entry("TOP.WAV", record, wavtest::Constant16(4, 4)));
  // Nothing to pack counts as success, even from a folder this test never made, and leaves no
  // empty file behind.
  EXPECT_EQ(elSound::Convert("none.pak", "nothing here", 1), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("none.pak")));
}

TEST_F(SoundPackTest, FilesTheReaderRefusesAreSkippedAndMakeConvertFail) {
  WriteSound("snd/a.wav", 1, 1);
  ASSERT_TRUE(wavtest::WriteFile(Path("snd/bad.wav"), {'R', 'I', 'F', 'F', 9, 9, 9, 9}));
  WriteSound("snd/c.wav", 3, 3);
  // A refused file makes the result 0 but does not end the run: c.wav comes after bad.wav in name
  // order and is still in the pack.
  EXPECT_EQ(elSound::Convert("p.pak", "snd", 1), 0);
  elSound::SetPackFile("p.pak");
  EXPECT_GE(elSound::LoadPack("a.wav", 1), 0);
  EXPECT_GE(elSound::LoadPack("c.wav", 1), 0);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(elSound::LoadPack("bad.wav", 1), -1);
  // A pack that cannot be written.
  std::filesystem::create_directories(Path("folder.pak"));
  EXPECT_EQ(elSound::Convert("folder.pak", "snd", 0), 0);
}

TEST_F(SoundPackTest, EntriesAreFoundByNameInAnyCaseAndTheFirstOfANameWins) {
  WriteSound("x/Shot.wav", 1, 10);
  WriteSound("y/shot.wav", 2, 20);
  WriteSound("y/Boom.wav", 3, 30);
  // Either slash ends the folder part, and only the file name goes into the pack. Both shot files
  // therefore share one name; the first, of 20 bytes, is found, and the second, of 40, is not.
  elSound::AddToPack("p.pak", "x\\Shot.wav");
  elSound::AddToPack("p.pak", "y/shot.wav");
  elSound::AddToPack("p.pak", "y\\Boom.wav");
  elSound::SetPackFile("p.pak");
  const int shot = elSound::LoadPack("shot.wav", 2);
  ASSERT_GE(shot, 0);
  EXPECT_EQ(LoadedBytes(shot), 20u);
  EXPECT_EQ(SoundObjects[shot].fromPack, 1);
  EXPECT_EQ(SoundObjects[shot].mixCount, 2);
  EXPECT_EQ(SoundObjects[shot].echoStep, 0);
  EXPECT_STREQ(SoundObjects[shot].name, "shot.wav");
  const int boom = elSound::LoadPack("BOOM.WAV", -1);
  ASSERT_GE(boom, 0);
  EXPECT_EQ(LoadedBytes(boom), 60u);
  EXPECT_EQ(SoundObjects[boom].baseFrequency, 8000);
  EXPECT_TRUE(reports.empty());

  // The pack is remembered per object: a later SetPackFile does not change
  // what Restore reloads.
  elSound::SetPackFile("other.pak");
  elSound::Release();
  elSound::Restore();
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(LoadedBytes(boom), 60u);
}

TEST_F(SoundPackTest, EntriesPastTheFirstQuarterMebibyteAreFoundWhereverTheirHeadersFall) {
  // 3000 entries of about 100 bytes: the walk reads the file a block at a
  // time, and headers fall across the blocks' edges.
  std::vector<uint8_t> pack;
  char name[12];
  for (int i = 0; i < 3000; ++i) {
    std::snprintf(name, sizeof name, "S%04d.WAV", i);
    // 4 + 10 + 4 + 18 + 64 = 100 bytes an entry, 300000 in all. The entries looked up, 2600 to
    // 2629, lie on bytes 260000 to 263000, on both sides of 262144, and the rate of 8000 + i shows
    // that the right one was read.
    const std::vector<uint8_t> entry = Entry(name, PcmRecord(8000 + i), std::vector<uint8_t>(64, 0));
    pack.insert(pack.end(), entry.begin(), entry.end());
  }
  ASSERT_TRUE(wavtest::WriteFile(Path("p.pak"), pack));
  elSound::SetPackFile("p.pak");
  for (int i = 2600; i < 2630; ++i) {
    std::snprintf(name, sizeof name, "s%04d.wav", i);
    const int object = elSound::LoadPack(name, 1);
    ASSERT_GE(object, 0) << name;
    EXPECT_EQ(SoundObjects[object].baseFrequency, 8000 + i) << name;
    elSound::ReleaseObject(object);
  }
  EXPECT_TRUE(reports.empty());
  elSound::PackFile file;
  ASSERT_TRUE(elSound::OpenPack(Path("p.pak"), file));
  const elSound::PackWalk walk = elSound::WalkPack(file);
  elSound::ClosePack(file);
  EXPECT_TRUE(walk.complete);
  ASSERT_EQ(walk.entries.size(), 3000u);
  EXPECT_EQ(walk.entries[2999].name, "S2999.WAV");
}

TEST_F(SoundPackTest, LoadPackReportsInItsOrder) {
  WriteSound("a.wav", 1, 10);
  elSound::AddToPack("p.pak", "a.wav");
  struct Case {
    std::string pack;  // "" leaves the pack path unset
    std::string name;
    int mixes;
    std::string message;
  };
  // Each row passes the checks that the rows before it fail, and goes wrong at a later one or in
  // another way. The 31-letter name is not in the pack either, yet its length is what is reported.
  const Case cases[] = {
      {"p.pak", "a.wav", 11, "ミックス数が多過ぎます"},
      {"p.pak", "a.wav", 0, "ミックス数が多過ぎます"},
      {"p.pak", std::string(31, 'a'), 1, "ファイル名が長すぎます"},
      {"", "a.wav", 1, "パックファイル名が指定されていません"},
      {"missing.pak", "a.wav", 1, "パックファイル名が指定されていません"},
      {"p.pak", "b.wav", 1, "WAVEファイルを読み込めません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    reports.clear();
    // The path outlasts a load, so without clearing it the row with no pack would still use the
    // one before.
    elSound::SoundLayer.packPath.clear();
    if (!c.pack.empty()) elSound::SetPackFile(c.pack);
    EXPECT_EQ(elSound::LoadPack(c.name, c.mixes), -1);
    EXPECT_EQ(reports, std::vector<std::string>{kPackBox + c.message});
    EXPECT_EQ(SoundObjects[0].used, 0);
  }
}

TEST_F(SoundPackTest, ASoundThatCannotBeLoadedIsNamedWithItsFullPathOnce) {
  platform::SetProgramIdentity("pokopoko", "");  // the lines start with the program's name
  // Which files have been named already is remembered across tests, so it is forgotten here, or
  // the first round might print nothing, and again at the end for the tests that follow.
  platform::ResetFileReportsForTesting();
  WriteSound("a.wav", 1, 10);
  elSound::AddToPack("p.pak", "a.wav");
  {
    // The inner block closes the stream, so the bytes are in the file before the load. This file
    // exists and cannot be read, gone.wav does not exist, and the two are told apart in the
    // output.
    std::ofstream damaged(Path("melody.wav"), std::ios::binary);
    damaged << "RIFF but nothing a sound is made of";
  }
  testing::internal::CaptureStderr();
  // Two rounds of four loads: the second prints nothing more, yet shows its boxes, hence four
  // lines and eight reports.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(elSound::LoadObject("melody.wav", 1), -1);
    EXPECT_EQ(elSound::LoadObject("gone.wav", 1), -1);
    elSound::SetPackFile("p.pak");
    EXPECT_EQ(elSound::LoadPack("b.wav", 1), -1);
    elSound::SetPackFile("missing.pak");
    EXPECT_EQ(elSound::LoadPack("a.wav", 1), -1);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "pokopoko: cannot read the sound: " + Path("melody.wav") + "\n" +
                      "pokopoko: sound not found: " + Path("gone.wav") + "\n" +
                      "pokopoko: cannot read the sound \"b.wav\" from " + Path("p.pak") + "\n" +
                      "pokopoko: sound not found: " + Path("missing.pak") + "\n");
  EXPECT_EQ(reports.size(), 8u) << "each load still shows its box";
  platform::ResetFileReportsForTesting();
}

TEST_F(SoundPackTest, PacksThatEndInsideAnEntryOrLieAreNeverReadPastTheirEnd) {
  const std::vector<uint8_t> record = PcmRecord(8000);
  const std::vector<uint8_t> first = Entry("ONE.WAV", record, wavtest::Constant16(5, 8));
  const std::vector<uint8_t> second = Entry("TWO.WAV", record, wavtest::Constant16(6, 4));
  std::vector<uint8_t> pack = first;
  pack.insert(pack.end(), second.begin(), second.end());
  elSound::SetPackFile("p.pak");
  // Cuts the 92-byte pack at each length from 0 on. ONE.WAV loads from 50 bytes, where its entry
  // is whole, and TWO.WAV only at 92; one byte less and it is refused rather than loaded short.
  for (size_t size = 0; size <= pack.size(); ++size) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(wavtest::WriteFile(Path("p.pak"),
                                   std::vector<uint8_t>(pack.begin(), pack.begin() + size)));
    reports.clear();
    const int one = elSound::LoadPack("one.wav", 1);
    const int two = elSound::LoadPack("two.wav", 1);
    EXPECT_EQ(one >= 0, size >= first.size());
    EXPECT_EQ(two >= 0, size == pack.size());
    for (const std::string& report : reports) EXPECT_EQ(report, kPackBox + std::string("WAVEファイルを読み込めません"));
    elSound::ReleaseObject(one);
    elSound::ReleaseObject(two);
  }

  struct Lie {
    const char* what;
    std::vector<uint8_t> pack;
    bool twoFound;
  };
  auto withFirst = [&](std::vector<uint8_t> changed) {
    changed.insert(changed.end(), second.begin(), second.end());
    return changed;
  };
  std::vector<uint8_t> hugeData = first;
  // The data size comes first in an entry. 0xFFFFFFFF added to an offset in 32 bits would wrap to
  // a place inside the file, so the size has to be held against what remains.
  hugeData[0] = hugeData[1] = hugeData[2] = hugeData[3] = 0xFF;
  std::vector<uint8_t> hugeFormat = first;
  // Turns the record size from 18 into 255; the record would begin at 16 and end at 271, in a pack
  // of 92 bytes.
  hugeFormat[12] = 0xFF;  // F of "ONE.WAV": at 4 + 8
  std::vector<uint8_t> nameTooLong;
  Put32(nameTooLong, 0);
  // Both sizes are 0, so the name's length is all that is wrong; TWO.WAV behind it is whole and
  // still not found.
  nameTooLong.insert(nameTooLong.end(), 200, 'N');
  nameTooLong.push_back(0);
  Put32(nameTooLong, 0);
  // Without the last field of 0 the record is the 16 bytes of plain PCM, which is enough. One byte
  // less, as in the next case, cuts into the bits per sample.
  std::vector<uint8_t> sixteenByteRecord = Entry("TWO.WAV", std::vector<uint8_t>(record.begin(), record.begin() + 16),
                                                 wavtest::Constant16(6, 4));
  std::vector<uint8_t> shortRecord = Entry("TWO.WAV", std::vector<uint8_t>(record.begin(), record.begin() + 15),
                                           wavtest::Constant16(6, 4));
  // A record that names 30 channels but whose data would do for any.
  std::vector<uint8_t> badRecord = record;
  // Byte 2 is the low byte of the channel count. The entry's sizes all hold, so this one can be
  // refused only for what its format says.
  badRecord[2] = 30;
  const Lie lies[] = {
      {"data size past the end", withFirst(hugeData), false},
      {"format size past the end", withFirst(hugeFormat), false},
      {"name longer than 127 bytes", withFirst(nameTooLong), false},
      {"a 16-byte record reads as 18", sixteenByteRecord, true},
      {"a 15-byte record", shortRecord, false},
      {"a format no buffer can take", Entry("TWO.WAV", badRecord, wavtest::Constant16(6, 4)), false},
  };
  for (const Lie& lie : lies) {
    SCOPED_TRACE(lie.what);
    ASSERT_TRUE(wavtest::WriteFile(Path("p.pak"), lie.pack));
    const int two = elSound::LoadPack("two.wav", 1);
    EXPECT_EQ(two >= 0, lie.twoFound);
    elSound::ReleaseObject(two);
  }
}

TEST_F(SoundPackTest, ListingWalksEveryEntryAndTellsAnUnfinishedPack) {
  const std::vector<uint8_t> record = PcmRecord(8000);
  std::vector<uint8_t> pack = Entry("ONE.WAV", record, wavtest::Constant16(5, 8));
  const std::vector<uint8_t> second = Entry("TWO.WAV", record, wavtest::Constant16(6, 4));
  pack.insert(pack.end(), second.begin(), second.end());
  ASSERT_TRUE(wavtest::WriteFile(Path("p.pak"), pack));
  elSound::PackFile file;
  ASSERT_TRUE(elSound::OpenPack(Path("p.pak"), file));
  elSound::PackWalk walk = elSound::WalkPack(file);
  elSound::ClosePack(file);
  EXPECT_TRUE(walk.complete);
  ASSERT_EQ(walk.entries.size(), 2u);
  EXPECT_EQ(walk.entries[1].name, "TWO.WAV");
  EXPECT_EQ(walk.entries[1].dataSize, 8u);
  EXPECT_EQ(walk.entries[1].formatSize, 18u);

  pack.pop_back();
  ASSERT_TRUE(wavtest::WriteFile(Path("p.pak"), pack));
  ASSERT_TRUE(elSound::OpenPack(Path("p.pak"), file));
  walk = elSound::WalkPack(file);
  elSound::ClosePack(file);
  EXPECT_FALSE(walk.complete);
  EXPECT_EQ(walk.entries.size(), 1u);
  // The second entry's data is a byte short.
  EXPECT_EQ(walk.stopOffset, pack.size() + 1 - 8);
  EXPECT_EQ(walk.problem, "8 bytes of sound data, 7 remain");
}

}  // namespace
