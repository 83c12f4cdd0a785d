// The synthesiser and song player, rendered headless: songs sound, end
// where their last event is, restart without a gap and fade out within a
// few milliseconds when stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/music.h"
#include "platform/settings.h"
#include "tests/sound/midi_fixture.h"
#include "tools/midigen/test_song.h"

namespace {

using platform::MusicMode;

// Frame counts in these tests are times: kRate frames are one second, and kRate * 4 / 1000, 176
// frames, are 4 ms. The tests move a song on by rendering frames, not by waiting. A frame is two
// floats, left and right, so buffers are sized 2 * frames.
constexpr int kRate = 44100;

// Asked after OpenMusicFile, since opening a song is what picks and loads the soundfont; the path
// is empty when none could be loaded. Tests that listen to the output skip on it, while tests of
// timing alone run without one.
bool HaveSoundfont() { return !platform::MusicSoundfontPath().empty(); }

TEST_F(MusicTest, SongSoundsAtASaneLevelAndRendersTheSameEachTime) {
  // Both renders have to begin with a fresh synthesiser: anything still ringing from an earlier
  // test would be in the first and not in the second.
  platform::ReleaseMusic();
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(4))));
  if (!HaveSoundfont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Stopped);
  ASSERT_TRUE(platform::PlayMusicFromStart());
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Playing);
  const std::vector<float> first = Render(kRate);
  const Level level = MeasureLevel(first, 0, kRate);
  EXPECT_GT(level.rms, 0.005);
  EXPECT_LT(level.peak, 1.0f);

  // A fresh synthesiser renders the song sample for sample the same.
  platform::ReleaseMusic();
  ASSERT_TRUE(platform::OpenMusicFile(folder_ + "song.mid"));
  ASSERT_TRUE(platform::PlayMusicFromStart());
  EXPECT_EQ(Render(kRate), first);
}

TEST_F(MusicTest, MusicIsAddedToWhatTheMixHolds) {
  platform::ReleaseMusic();
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  if (!HaveSoundfont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  ASSERT_TRUE(platform::PlayMusicFromStart());
  const std::vector<float> alone = Render(4096);
  platform::ReleaseMusic();
  ASSERT_TRUE(platform::OpenMusicFile(folder_ + "song.mid"));
  ASSERT_TRUE(platform::PlayMusicFromStart());
  std::vector<float> mixed(2 * 4096, 0.25f);
  platform::RenderMusic(mixed.data(), 4096, kRate);
  for (size_t i = 0; i < mixed.size(); ++i) ASSERT_FLOAT_EQ(mixed[i], alone[i] + 0.25f) << i;
}

TEST_F(MusicTest, EndIsReportedOnceWhereTheLastEventIs) {
  // Four half-second notes: the last note's end is at 2 s.
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(4))));
  ASSERT_TRUE(platform::PlayMusicFromStart());
  EXPECT_FALSE(platform::TakeMusicEnded());
  const int frames = RenderUntilEnd(10 * kRate);
  EXPECT_GE(frames, 2 * kRate);
  // The end may be seen a little late but not early: from 88200 frames up to 2048 more. No
  // soundfont is needed, as the end follows from the song's events and not from what sounds.
  EXPECT_LE(frames, 2 * kRate + 2048);
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Stopped);
  EXPECT_TRUE(platform::TakeMusicEnded());
  EXPECT_FALSE(platform::TakeMusicEnded());
  Render(kRate);
  EXPECT_FALSE(platform::TakeMusicEnded());
}

TEST_F(MusicTest, StoppingFadesOutAtOnceAndForgetsAnEnd) {
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  if (!HaveSoundfont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  ASSERT_TRUE(platform::PlayMusicFromStart());
  const std::vector<float> heard = Render(8192);
  const Level before = MeasureLevel(heard, 8192 - 512, 512);
  ASSERT_GT(before.rms, 0.0);
  ASSERT_TRUE(platform::StopMusic());
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Stopped);
  const std::vector<float> after = Render(2048);
  // The music goes on for 4 ms, fading under a straight line from its
  // level to silence (a cut would be silent at once), then silence.
  const int fade = kRate * 4 / 1000;
  // A quarter of the fade is 44 frames, over which the line falls only from 1 to 0.75, so 0.3 of
  // the earlier rms leaves room for the music's own swings and still fails on a hard cut.
  EXPECT_GT(MeasureLevel(after, 0, fade / 4).rms, 0.3 * before.rms);
  for (int k = 0; k < fade; ++k) {
    // With fade at 176, frame 0 may reach the full peak, frame 88 half of it and frame 175 hardly
    // anything. The 1e-4 leaves room for rounding near the end.
    const float bound = before.peak * static_cast<float>(fade - k) / static_cast<float>(fade) + 1e-4f;
    ASSERT_LE(std::max(std::fabs(after[2 * k]), std::fabs(after[2 * k + 1])), bound) << k;
  }
  EXPECT_EQ(MeasureLevel(after, kRate * 4 / 1000, 2048).peak, 0.0f);

  // An end reported and not yet taken is dropped by a stop.
  ASSERT_TRUE(platform::PlayMusicFromStart());
  ASSERT_GT(RenderUntilEnd(5 * kRate), 0);
  // The song has ended by itself, so the mode is Stopped before this call. The stop still matters,
  // because it clears the waiting end; otherwise the caller would later be told of the end of a
  // song it had given up.
  platform::StopMusic();
  EXPECT_FALSE(platform::TakeMusicEnded());
}

TEST_F(MusicTest, SongStartedAgainAtItsEndFollowsWithoutAGap) {
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  if (!HaveSoundfont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  ASSERT_TRUE(platform::PlayMusicFromStart());
  std::vector<float> heard;
  bool restarted = false;
  // 129 blocks, just under 3 s, for a song of 1 s. Its end at frame 44100 lies inside the block
  // that runs to 45056, and the restart is heard from the next block at the earliest, so what
  // still rings of the last note has to cover the rest.
  for (int block = 0; block < 3 * kRate / 1024; ++block) {
    std::vector<float> out(2 * 1024, 0.0f);
    platform::RenderMusic(out.data(), 1024, kRate);
    heard.insert(heard.end(), out.begin(), out.end());
    if (platform::TakeMusicEnded()) {
      ASSERT_TRUE(platform::PlayMusicFromStart());
      restarted = true;
    }
  }
  ASSERT_TRUE(restarted);
  // No 10 ms stretch across the whole run is silent.
  const size_t window = kRate / 100;
  // Windows of 441 frames start 220 apart, overlapping so that a silence lying across the edge of
  // one is caught by a neighbour; a silent run of 660 frames or more is sure to hold a whole
  // window.
  for (size_t frame = 0; frame + window <= heard.size() / 2; frame += window / 2) {
    ASSERT_GT(MeasureLevel(heard, frame, window).rms, 1e-4) << "silent at frame " << frame;
  }
}

TEST_F(MusicTest, MissingAndBrokenFilesDoNotOpen) {
  EXPECT_FALSE(platform::OpenMusicFile(folder_ + "missing.mid"));
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::NotOpen);
  EXPECT_FALSE(platform::PlayMusicFromStart());
  EXPECT_FALSE(platform::StopMusic());
  EXPECT_FALSE(platform::CloseMusicFile());

  std::vector<uint8_t> song = QuarterNoteSong(2);
  // Takes bytes off the end of the track, whose header still gives the full length. The loss has
  // to be found while opening, not when playback reaches it.
  song.resize(song.size() - 3);
  EXPECT_FALSE(platform::OpenMusicFile(WriteSong("cut.mid", song)));
  EXPECT_EQ(platform::LastMusicFileProblem(), platform::MidiFileProblem::Truncated);

  // A folder is not a file, and a file larger than the limit is not read.
  EXPECT_FALSE(platform::OpenMusicFile(folder_));
  std::vector<uint8_t> huge = QuarterNoteSong(1);
  huge.resize(platform::kMaxMidiFileBytes + 1);
  EXPECT_FALSE(platform::OpenMusicFile(WriteSong("huge.mid", huge)));

  // A failed open closes the song that was open before.
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  EXPECT_FALSE(platform::OpenMusicFile(folder_ + "missing.mid"));
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::NotOpen);
}

TEST_F(MusicTest, OtherMixRatesPlayTheSongInTheSameTime) {
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  ASSERT_TRUE(platform::PlayMusicFromStart());
  std::vector<float> out(2 * 1024);
  int frames = 0;
  while (platform::GetMusicMode() == MusicMode::Playing && frames < 5 * 22050) {
    platform::RenderMusic(out.data(), 1024, 22050);
    frames += 1024;
  }
  EXPECT_GE(frames, 22050);
  // Two half-second notes are 1 s, 22050 frames at this rate. A player that kept counting at 44100
  // would need 44100 frames and miss the upper limit of 24098.
  EXPECT_LE(frames, 22050 + 2048);
  // A rate the synthesiser cannot run at renders nothing and moves nothing.
  ASSERT_TRUE(platform::PlayMusicFromStart());
  std::fill(out.begin(), out.end(), 0.5f);
  // 100 calls of 1024 frames are 102400 frames, over 2 s even at 44100 Hz and far longer at 100
  // Hz, so the 1 s song would have ended had the calls moved it.
  for (int i = 0; i < 100; ++i) platform::RenderMusic(out.data(), 1024, 100);
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Playing);
  EXPECT_EQ(out[0], 0.5f);
}

TEST_F(MusicTest, SoundfontComesFromTheEnvironmentThenTheSettingsThenTheSystem) {
  const std::string notSoundfont = WriteSong("not.sf2", QuarterNoteSong(1));
  const std::string system = platform::ChooseMusicSoundfont();
  // The user's choice is checked and passed over when it is not a soundfont.
  setenv("POKOPOKO_SOUNDFONT", notSoundfont.c_str(), 1);
  EXPECT_EQ(platform::ChooseMusicSoundfont(), system);
  platform::UseSettingsTextForTesting("soundfont = " + notSoundfont + "\n");
  EXPECT_EQ(platform::ChooseMusicSoundfont(), system);
  unsetenv("POKOPOKO_SOUNDFONT");

  // A file that starts like a soundfont is taken, first from the environment.
  const std::vector<uint8_t> riff{'R', 'I', 'F', 'F', 4, 0, 0, 0, 's', 'f', 'b', 'k'};
  const std::string fromSettings = WriteSong("settings.sf2", riff);
  const std::string fromEnvironment = WriteSong("environment.sf2", riff);
  platform::UseSettingsTextForTesting("soundfont = " + fromSettings + "\n");
  EXPECT_EQ(platform::ChooseMusicSoundfont(), fromSettings);
  setenv("POKOPOKO_SOUNDFONT", fromEnvironment.c_str(), 1);
  EXPECT_EQ(platform::ChooseMusicSoundfont(), fromEnvironment);
  unsetenv("POKOPOKO_SOUNDFONT");
}

TEST_F(MusicTest, ANamedSoundfontThatFailsToLoadIsPassedOverForTheSystemOne) {
  platform::ReleaseMusic();
  const std::string system = platform::ChooseMusicSoundfont();
  if (system.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  std::ifstream in(system, std::ios::binary);
  // The first 64 KiB of a real soundfont pass the check on how a file starts, so this one is
  // chosen and the failure comes only when loading.
  std::vector<uint8_t> head(64 * 1024);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(head.size()));
  const std::string cutShort = WriteSong("cut.sf2", head);
  const std::string song = WriteSong("song.mid", QuarterNoteSong(2));
  // The same head followed by a 4 GiB hole.
  const std::string hole = WriteSong("hole.sf2", head);
  std::error_code sparse;
  // Growing the file adds zeros without writing them where the file system supports holes; where
  // it cannot grow that far, the error code leaves this case out. 4 GiB is one more than a 32-bit
  // size can hold.
  std::filesystem::resize_file(hole, 4ull << 30, sparse);
  std::vector<std::string> broken{cutShort};
  if (!sparse) broken.push_back(hole);

  for (const std::string& named : broken) {
    setenv("POKOPOKO_SOUNDFONT", named.c_str(), 1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(platform::OpenMusicFile(song));
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("POKOPOKO_SOUNDFONT");
    EXPECT_EQ(platform::MusicSoundfontPath(), system);
    EXPECT_NE(said.find("\"" + named + "\" could not be loaded"), std::string::npos) << said;
    EXPECT_EQ(said.find("no General MIDI"), std::string::npos) << said;
    ASSERT_TRUE(platform::PlayMusicFromStart());
    EXPECT_GT(MeasureLevel(Render(kRate / 2), 0, kRate / 2).peak, 0.01f);
    platform::ReleaseMusic();
  }

  // A missing file or a folder is called what it is.
  const struct {
    std::string path;
    const char* said;
  } unusable[] = {{folder_ + "nowhere.sf2", "which does not exist"}, {folder_, "which is not a regular file"}};
  for (const auto& c : unusable) {
    setenv("POKOPOKO_SOUNDFONT", c.path.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::ChooseMusicSoundfont(), system);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(said.find("not a soundfont"), std::string::npos) << said;
  }
  unsetenv("POKOPOKO_SOUNDFONT");
}

TEST_F(MusicTest, WithoutASoundfontSongsStillRunSilently) {
  platform::ReleaseMusic();
  const std::vector<uint8_t> riff{'R', 'I', 'F', 'F', 4, 0, 0, 0, 's', 'f', 'b', 'k'};
  // A file that looks like a soundfont but cannot be loaded, and no system
  // soundfont, leaves none.
  const std::vector<std::string> noSystemSoundfonts;
  // The player is handed a pointer to this local list, so the list has to live until the nullptr
  // below puts the system's own soundfonts back.
  platform::SetSystemSoundfontsForTesting(&noSystemSoundfonts);
  setenv("POKOPOKO_SOUNDFONT", WriteSong("broken.sf2", riff).c_str(), 1);
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  unsetenv("POKOPOKO_SOUNDFONT");
  platform::SetSystemSoundfontsForTesting(nullptr);
  EXPECT_EQ(platform::MusicSoundfontPath(), "");
  ASSERT_TRUE(platform::PlayMusicFromStart());
  std::vector<float> out(2 * 1024, 0.0f);
  int frames = 0;
  while (platform::GetMusicMode() == MusicMode::Playing && frames < 5 * kRate) {
    platform::RenderMusic(out.data(), 1024, kRate);
    frames += 1024;
  }
  // out is not cleared between blocks and RenderMusic adds to it, so what is measured is the sum
  // of the whole song's blocks, not just the last.
  EXPECT_LT(MeasureLevel(out, 0, 1024).peak, 1e-5f);  // far below hearing
  EXPECT_TRUE(platform::TakeMusicEnded());
  EXPECT_LE(frames, kRate + 2048);
  platform::ReleaseMusic();
}

}  // namespace

TEST_F(MusicTest, StartingTheSynthesiserLeavesTheRandomSequenceWhereItWas) {
  platform::ReleaseMusic();
  std::srand(77);
  // Notes the first two numbers of the sequence, then seeds again with the same value: after one
  // draw the next must still be the second, whatever starting the synthesiser did in between.
  const int first = std::rand();
  const int second = std::rand();
  std::srand(77);
  EXPECT_EQ(std::rand(), first);
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  EXPECT_EQ(std::rand(), second) << "the synthesiser's start drew from the game's random numbers";
}

