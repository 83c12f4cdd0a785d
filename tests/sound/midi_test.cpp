// The sound layer's MIDI music: the song's state, looping through the end
// notification of the window procedure, and the outcomes of files that do
// not open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "el/sound/midi.h"
#include "el/system/el_system.h"
#include "platform/audio.h"
#include "platform/message_box.h"
#include "platform/music.h"
#include "platform/window.h"
#include "tests/sound/midi_fixture.h"

namespace {

using platform::MusicMode;

constexpr int kRate = 44100;

void ExpectMidiState(int32_t open, int32_t ended, int32_t loop) {
  EXPECT_EQ(elMidiState.midiOpen, open);
  EXPECT_EQ(elMidiState.midiEnded, ended);
  EXPECT_EQ(elMidiState.midiLoop, loop);
}

void Notify(uint32_t code) {
  platform::WindowEvent event;
  event.message = platform::WindowMessage::MusicNotify;
  event.code = code;
  EXPECT_EQ(elSystem::WindowProc(event), 1);
}

class MidiTest : public MusicTest {
 protected:
  void SetUp() override {
    MusicTest::SetUp();
    WriteSong("one.mid", QuarterNoteSong(2));    // ends at 1 s
    WriteSong("three.mid", QuarterNoteSong(6));  // ends at 3 s
  }
};

TEST_F(MidiTest, StartUpStateLoopsASongUntilTheLoopIsEnded) {
  elMidiState = {1, 1, 0};
  EXPECT_EQ(elSound::ResetMidi(), 1);
  ExpectMidiState(0, 0, 1);

  ASSERT_EQ(elSound::PlayMidi("one.mid", elMidiState.midiLoop), elSound::kMidiOk);
  ExpectMidiState(1, 0, 1);
  for (int pass = 0; pass < 3; ++pass) {
    ASSERT_GT(RenderUntilEnd(3 * kRate), 0);
    EXPECT_TRUE(elSystem::DeliverMusicEnd());
    EXPECT_FALSE(elSystem::DeliverMusicEnd());
    ExpectMidiState(1, 1, 1);
    EXPECT_EQ(platform::GetMusicMode(), MusicMode::Playing) << "pass " << pass;
  }

  elSound::EndMidiLoop();
  ExpectMidiState(1, 1, 0);
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Playing);
  ASSERT_GT(RenderUntilEnd(3 * kRate), 0);
  EXPECT_TRUE(elSystem::DeliverMusicEnd());
  ExpectMidiState(0, 1, 0);
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::NotOpen);
}

TEST_F(MidiTest, ASongThatEndsWhileABoxIsOpenRestartsAtOnce) {
  elSystem::Initialize();  // the boxes deliver a song's end while they wait
  ASSERT_EQ(elSound::PlayMidi("one.mid", 1), elSound::kMidiOk);
  // The box stands open while the song plays to its end.
  int framesInBox = 0;
  platform::SetMessageBoxHook([&](const std::string&, const std::string&) { framesInBox = RenderUntilEnd(3 * kRate); });
  elSystem::ReportError("elSound::LoadObject", "WAVEリソースが見つかりません");
  EXPECT_GT(framesInBox, 0);
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Playing) << "the looping song restarted inside the box";
  ExpectMidiState(1, 1, 1);
  EXPECT_FALSE(elSystem::DeliverMusicEnd()) << "the end was delivered once";

  // Two boxes in a row, the song ending in each.
  elSystem::Message("one");
  elSystem::Message("two");
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Playing);
  EXPECT_FALSE(elSystem::DeliverMusicEnd());
  platform::SetMessageBoxHook(nullptr);
}

TEST_F(MidiTest, SongWithoutLoopClosesAtItsEnd) {
  ASSERT_EQ(elSound::PlayMidi("one.mid", 0), elSound::kMidiOk);
  const int frames = RenderUntilEnd(3 * kRate);
  EXPECT_GE(frames, kRate);
  EXPECT_LE(frames, kRate + 2048);
  EXPECT_TRUE(elSystem::DeliverMusicEnd());
  ExpectMidiState(0, 1, 0);
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::NotOpen);
}

TEST_F(MidiTest, NotificationsActOnlyForAnOpenSongThatReallyStopped) {
  // A song ended in the player while the layer has none open.
  ASSERT_TRUE(platform::OpenMusicFile(folder_ + "one.mid"));
  ASSERT_TRUE(platform::PlayMusicFromStart());
  ASSERT_GT(RenderUntilEnd(3 * kRate), 0);
  EXPECT_TRUE(elSystem::DeliverMusicEnd());
  ExpectMidiState(0, 0, 1);
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Stopped);
  // StopMidi with no song open leaves the player alone.
  elSound::StopMidi();
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Stopped);

  // The song is open and playing: an end notification is not believed.
  ASSERT_EQ(elSound::PlayMidi("three.mid", 1), elSound::kMidiOk);
  Notify(platform::kMusicNotifyPlayedToEnd);
  ExpectMidiState(1, 0, 1);

  // It has stopped, but the notification is not of a song played to its end.
  ASSERT_GT(RenderUntilEnd(4 * kRate), 0);
  Notify(0);
  Notify(2);
  ExpectMidiState(1, 0, 1);
  EXPECT_EQ(platform::GetMusicMode(), MusicMode::Stopped);

  // Closed behind the layer's back: midiOpen stays 1, the player has no song.
  EXPECT_EQ(elSound::CloseMidi(), elSound::kMidiOk);
  ExpectMidiState(1, 0, 1);
  Notify(platform::kMusicNotifyPlayedToEnd);
  ExpectMidiState(1, 0, 1);
  EXPECT_EQ(elSound::CloseMidi(), elSound::kMidiFailed);
}

TEST_F(MidiTest, FilesThatDoNotOpenStillCountAsOpen) {
  WriteSong("text.mid", std::vector<uint8_t>(100, 'x'));
  WriteSong("quote\".mid", QuarterNoteSong(2));
  const std::string longName = std::string(296, 'a') + ".mid";
  // Real songs behind the longest path the buffer holds (259 bytes and its
  // zero), and behind one a byte longer.
  ASSERT_LT(folder_.size(), 200u) << "the scratch folder's path leaves no room for these names";
  const size_t room = 259 - folder_.size();
  const std::string sub = std::string(room / 2, 'd');
  std::filesystem::create_directories(folder_ + sub);
  const std::string fitting = sub + "/" + std::string(room - sub.size() - 5, 'f') + ".mid";
  const std::string tooLong = sub + "/" + std::string(room - sub.size() - 4, 'g') + ".mid";
  WriteSong(fitting, QuarterNoteSong(2));
  WriteSong(tooLong, QuarterNoteSong(2));
  struct Case {
    std::string name;
    int expected;
  };
  const Case cases[] = {
      {"missing.mid", elSound::kMidiFailed},
      {"text.mid", elSound::kMidiFailed},
      {longName, elSound::kMidiFailed},
      {fitting, elSound::kMidiOk},
      {tooLong, elSound::kMidiFailed},
      // The name is a file name and nothing more, quotes and all.
      {"quote\".mid", elSound::kMidiOk},
      {"one.mid\" type waveaudio alias other", elSound::kMidiFailed},
      {"", elSound::kMidiFailed},
  };
  for (const Case& c : cases) {
    elSound::ResetMidi();
    EXPECT_EQ(elSound::PlayMidi(c.name, 0), c.expected) << c.name;
    ExpectMidiState(1, 0, 0);
    EXPECT_EQ(platform::GetMusicMode(), c.expected == elSound::kMidiOk ? MusicMode::Playing : MusicMode::NotOpen)
        << c.name;
    elSound::StopMidi();
    EXPECT_EQ(elMidiState.midiOpen, 0) << c.name;
    EXPECT_EQ(platform::GetMusicMode(), MusicMode::NotOpen) << c.name;
  }
}

TEST_F(MidiTest, SecondSongReplacesTheFirst) {
  ASSERT_EQ(elSound::PlayMidi("three.mid", 1), elSound::kMidiOk);
  Render(kRate / 2);
  // Named as the game names its files: a backslash, and any letter case.
  std::filesystem::create_directories(folder_ + "bgm");
  WriteSong("bgm/ONE.MID", QuarterNoteSong(2));
  ASSERT_EQ(elSound::PlayMidi("BGM\\one.mid", 0), elSound::kMidiOk);
  ExpectMidiState(1, 0, 0);
  const int frames = RenderUntilEnd(4 * kRate);
  EXPECT_LE(frames, kRate + 2048);
}

TEST_F(MidiTest, SongPlaysInTheSoundMixAndEndsAsTheMixMovesOn) {
  platform::ResetAudioForTesting();
  platform::UseHeadlessAudio(true);
  ASSERT_TRUE(platform::OpenAudioDevice());
  ASSERT_EQ(elSound::PlayMidi("one.mid", 0), elSound::kMidiOk);
  if (platform::MusicSoundfontPath().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const std::vector<uint8_t> mix = platform::PullAudioForTesting(kRate / 2);
  ASSERT_EQ(mix.size(), 2u * 2u * (kRate / 2));
  int loudest = 0;
  for (size_t i = 0; i + 1 < mix.size(); i += 2) {
    loudest = std::max(loudest, std::abs(static_cast<int16_t>(mix[i] | (mix[i + 1] << 8))));
  }
  EXPECT_GT(loudest, 300);
  EXPECT_FALSE(elSystem::DeliverMusicEnd());
  platform::PullAudioForTesting(kRate / 2 + 2048);
  EXPECT_TRUE(elSystem::DeliverMusicEnd());
  ExpectMidiState(0, 1, 0);
  platform::ResetAudioForTesting();
}

}  // namespace
