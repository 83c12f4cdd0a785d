// The game's generated sounds and songs as the build writes them: each is
// what its generator makes afresh (so the build is repeatable), each sound
// loads into the sound layer at a level that leaves room for others, and
// each song passes the player's check, plays, is long enough to loop
// unnoticed, ends on a bar line and has drums and at least three other
// voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "el/sound/el_sound.h"
#include "el/sound/midi.h"
#include "platform/midi_file.h"
#include "platform/music.h"
#include "tests/sound/midi_fixture.h"
#include "tests/sound/sound_fixture.h"
#include "tools/midigen/songs.h"
#include "tools/soundgen/effects.h"

namespace {

// A file that is missing gives an empty vector, which then fails the comparison with the freshly
// generated bytes.
std::vector<uint8_t> ReadBuilt(const std::string& name) {
  std::ifstream in(std::string(POKO_PROGRAM_DIR) + "/" + name, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Low byte first, as WAV files store numbers: 0x44 0xAC is 68 + 172 * 256 = 44100. There is no
// bounds check, so the caller makes sure the bytes exist.
uint32_t Read16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) { return Read16(b, at) | (Read16(b, at + 2) << 16); }

TEST_F(SoundTest, GameSoundsAreFreshLoadAndLeaveHeadroom) {
  std::filesystem::create_directories(Path("sound"));
  for (const soundgen::NamedEffect& effect : soundgen::kEffects) {
    SCOPED_TRACE(effect.file);
    const std::vector<uint8_t> built = ReadBuilt(std::string("sound/") + effect.file);
    ASSERT_EQ(built, soundgen::EncodeWav(effect.make()));
    // The header fields read below all lie within these 44 bytes.
    ASSERT_GE(built.size(), 44u);
    EXPECT_EQ(Read16(built, 22), 1u);   // mono
    EXPECT_EQ(Read16(built, 34), 16u);  // bits
    const uint32_t rate = Read32(built, 24);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    // The data size is in bytes and a mono 16-bit sample takes two; the check after it allows two
    // seconds of sound.
    const size_t samples = Read32(built, 40) / 2;
    EXPECT_LE(samples, 2u * rate);

    double peak = 0;
    for (size_t i = 0; i < samples; ++i) {
      // The cast restores the sign: 0xFFFF is -1, not 65535.
      peak = std::max(peak, std::abs(static_cast<int16_t>(Read16(built, 44 + 2 * i)) / 32768.0));
    }
    // Half of full scale is about -6.0 dB and passes; the allowed range is roughly 0.32 to 0.53 of
    // full scale. Silence gives minus infinity and fails the lower limit.
    const double peakDb = 20.0 * std::log10(peak);
    EXPECT_GT(peakDb, -10.0);
    EXPECT_LT(peakDb, -5.5);
    // A sound that starts or ends away from zero makes a jump that can be heard as a click.
    EXPECT_EQ(static_cast<int16_t>(Read16(built, 44)), 0);
    EXPECT_EQ(static_cast<int16_t>(Read16(built, 44 + 2 * (samples - 1))), 0);

    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadObject reads it.
    std::ofstream(Path(std::string("sound/") + effect.file), std::ios::binary)
        .write(reinterpret_cast<const char*>(built.data()), static_cast<std::streamsize>(built.size()));
    const int object = elSound::LoadObject(std::string("sound/") + effect.file, 2);
    EXPECT_GE(object, 0);
    elSound::ReleaseObject(object);
  }
  EXPECT_TRUE(reports.empty());
}

// What a song holds, read the way a player follows it: the channels its
// notes use, the tick of its last event and that tick in seconds.
struct SongShape {
  std::set<int> channels;
  uint32_t lastTick = 0;
  double seconds = 0;
  uint32_t division = 0;
};

// Walks the bytes without bounds checks, so the caller first passes them through CheckMidiFile.
SongShape Shape(const std::vector<uint8_t>& d) {
  SongShape shape;
  shape.division = (d[12] << 8) | d[13];
  // Tempos are microseconds per quarter note, keyed by tick and shared by all tracks. The entry at
  // tick 0 is the MIDI default of 120 beats a minute, which a tempo event at tick 0 replaces.
  std::map<uint32_t, uint32_t> tempos{{0, 500000}};
  size_t pos = 14;
  while (pos + 8 <= d.size()) {
    const size_t end = pos + 8 + ((d[pos + 4] << 24) | (d[pos + 5] << 16) | (d[pos + 6] << 8) | d[pos + 7]);
    pos += 8;
    uint32_t tick = 0;
    int status = 0;
    while (pos < end) {
      uint32_t delta = 0;
      // Seven bits a byte, high bits first, and a set top bit means more follow: 0x83 0x60 is 3 *
      // 128 + 96 = 480.
      do delta = (delta << 7) | (d[pos] & 0x7F);
      while (d[pos++] & 0x80);
      tick += delta;
      // A byte without the top bit is already data: the event reuses the previous status, so
      // nothing is consumed here.
      if (d[pos] & 0x80) status = d[pos++];
      if (status == 0xFF) {
        const int type = d[pos];
        const size_t length = d[pos + 1];
        if (type == 0x51) tempos[tick] = (d[pos + 2] << 16) | (d[pos + 3] << 8) | d[pos + 4];
        pos += 2 + length;
      } else {
        if ((status & 0xF0) == 0x90) shape.channels.insert(status & 0x0F);
        // Program change and channel pressure carry one data byte, the other channel messages two;
        // a wrong step would misread the rest of the track.
        pos += ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) ? 1 : 2;
      }
      shape.lastTick = std::max(shape.lastTick, tick);
    }
  }
  uint32_t from = 0, tempo = 500000;
  for (const auto& [at, next] : tempos) {
    if (at >= shape.lastTick) break;
    // Each stretch is timed with the tempo in force before the change: at division 480, 960 ticks
    // at 500000 last 1 second. Changes at or after the last tick add no time.
    shape.seconds += static_cast<double>(at - from) * tempo / 1e6 / shape.division;
    from = at;
    tempo = next;
  }
  shape.seconds += static_cast<double>(shape.lastTick - from) * tempo / 1e6 / shape.division;
  return shape;
}

TEST(GameSongsTest, AreFreshPassTheCheckLoopOnABarLineAndHaveABand) {
  for (const midigen::SongFile& song : midigen::kSongFiles) {
    SCOPED_TRACE(song.name);
    const std::vector<uint8_t> built = ReadBuilt(std::string("music/") + song.name);
    ASSERT_EQ(built, song.compose());
    ASSERT_EQ(platform::CheckMidiFile(built.data(), built.size()), platform::MidiFileProblem::None);
    const SongShape shape = Shape(built);
    // A bar is four quarter notes: at division 480 the last tick must be a multiple of 1920.
    EXPECT_EQ(shape.lastTick % (4 * shape.division), 0u);
    if (song.loops) {
      EXPECT_GE(shape.seconds, 60.0);
    } else {
      EXPECT_GE(shape.seconds, 6.0);
    }
    EXPECT_LE(shape.seconds, 120.0);
    // Channels count from 0 here, so 9 is General MIDI's drum channel; the four required below are
    // the drums and three others.
    EXPECT_TRUE(shape.channels.count(9));
    EXPECT_GE(shape.channels.size(), 4u);
  }
}

TEST_F(MusicTest, GameSongsPlayThroughTheSoundLayer) {
  for (const midigen::SongFile& song : midigen::kSongFiles) {
    SCOPED_TRACE(song.name);
    WriteSong(song.name, ReadBuilt(std::string("music/") + song.name));
    ASSERT_EQ(elSound::PlayMidi(song.name, song.loops ? 1 : 0), elSound::kMidiOk);
    // The skip comes after PlayMidi, so opening a song is checked even without a soundfont. It
    // leaves the whole test, not just this song.
    if (platform::MusicSoundfontPath().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    const std::vector<float> frames = Render(3 * 44100);
    const Level level = MeasureLevel(frames, 0, 3 * 44100);
    EXPECT_GT(level.rms, 0.01);
    EXPECT_LT(level.peak, 0.9f);
    elSound::StopMidi();
  }
}

}  // namespace
