// The synthesiser and song player, rendered headless: songs sound, end
// where their last event is, restart without a gap and fall silent at once
// when stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "platform/music.h"
#include "platform/settings.h"
#include "tests/sound/midi_fixture.h"
#include "tools/midigen/test_song.h"

namespace {

using platform::MusicMode;

constexpr int kRate = 44100;

bool HaveSoundfont() { return !platform::MusicSoundfontPath().empty(); }

TEST_F(MusicTest, SongSoundsAtASaneLevelAndRendersTheSameEachTime) {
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
  EXPECT_LE(frames, 2 * kRate + 2048);
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Stopped);
  EXPECT_TRUE(platform::TakeMusicEnded());
  EXPECT_FALSE(platform::TakeMusicEnded());
  Render(kRate);
  EXPECT_FALSE(platform::TakeMusicEnded());
}

TEST_F(MusicTest, StoppingSilencesAtOnceAndForgetsAnEnd) {
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  if (!HaveSoundfont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  ASSERT_TRUE(platform::PlayMusicFromStart());
  ASSERT_GT(MeasureLevel(Render(8192), 0, 8192).rms, 0.0);
  ASSERT_TRUE(platform::StopMusic());
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Stopped);
  EXPECT_EQ(MeasureLevel(Render(2048), 0, 2048).peak, 0.0f);

  // An end reported and not yet taken is dropped by a stop.
  ASSERT_TRUE(platform::PlayMusicFromStart());
  ASSERT_GT(RenderUntilEnd(5 * kRate), 0);
  platform::StopMusic();
  EXPECT_FALSE(platform::TakeMusicEnded());
}

TEST_F(MusicTest, SongStartedAgainAtItsEndFollowsWithoutAGap) {
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  if (!HaveSoundfont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  ASSERT_TRUE(platform::PlayMusicFromStart());
  std::vector<float> heard;
  bool restarted = false;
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
  EXPECT_LE(frames, 22050 + 2048);
  // A rate the synthesiser cannot run at renders nothing and moves nothing.
  ASSERT_TRUE(platform::PlayMusicFromStart());
  std::fill(out.begin(), out.end(), 0.5f);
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

TEST_F(MusicTest, WithoutASoundfontSongsStillRunSilently) {
  platform::ReleaseMusic();
  const std::vector<uint8_t> riff{'R', 'I', 'F', 'F', 4, 0, 0, 0, 's', 'f', 'b', 'k'};
  // A file that looks like a soundfont but cannot be loaded leaves none.
  setenv("POKOPOKO_SOUNDFONT", WriteSong("broken.sf2", riff).c_str(), 1);
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  unsetenv("POKOPOKO_SOUNDFONT");
  EXPECT_EQ(platform::MusicSoundfontPath(), "");
  ASSERT_TRUE(platform::PlayMusicFromStart());
  std::vector<float> out(2 * 1024, 0.0f);
  int frames = 0;
  while (platform::GetMusicMode() == MusicMode::Playing && frames < 5 * kRate) {
    platform::RenderMusic(out.data(), 1024, kRate);
    frames += 1024;
  }
  EXPECT_LT(MeasureLevel(out, 0, 1024).peak, 1e-5f);  // far below hearing
  EXPECT_TRUE(platform::TakeMusicEnded());
  EXPECT_LE(frames, kRate + 2048);
  platform::ReleaseMusic();
}

}  // namespace

TEST_F(MusicTest, StartingTheSynthesiserLeavesTheRandomSequenceWhereItWas) {
  platform::ReleaseMusic();
  std::srand(77);
  const int first = std::rand();
  const int second = std::rand();
  std::srand(77);
  EXPECT_EQ(std::rand(), first);
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  EXPECT_EQ(std::rand(), second) << "the synthesiser's start drew from the game's random numbers";
}

TEST_F(MusicTest, MusicVolumeScalesTheMusicAndIsHeldToItsRange) {
  platform::ReleaseMusic();
  ASSERT_TRUE(platform::OpenMusicFile(WriteSong("song.mid", QuarterNoteSong(2))));
  if (!HaveSoundfont()) GTEST_SKIP() << "no General MIDI soundfont installed";
  ASSERT_TRUE(platform::PlayMusicFromStart());
  const std::vector<float> full = Render(4096);
  platform::ReleaseMusic();
  ASSERT_TRUE(platform::OpenMusicFile(folder_ + "song.mid"));
  platform::SetMusicVolume(0.25f);
  ASSERT_TRUE(platform::PlayMusicFromStart());
  const std::vector<float> quarter = Render(4096);
  for (size_t i = 0; i < full.size(); ++i) ASSERT_FLOAT_EQ(quarter[i], full[i] * 0.25f) << i;

  const struct {
    float asked, held;
  } kCases[] = {{-1.0f, 0.0f}, {2.0f, 1.0f}, {std::nanf(""), 0.0f}, {0.5f, 0.5f}};
  for (const auto& c : kCases) {
    platform::SetMusicVolume(c.asked);
    EXPECT_EQ(platform::MusicVolume(), c.held) << c.asked;
  }
  platform::SetMusicVolume(1.0f);
}
