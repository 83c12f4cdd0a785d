// The device around the mixer: opening without a device, format changes,
// buffers that outlive the device, the music source, and the SDL backend
// under SDL's dummy driver (no sound hardware).
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio_device.h"
#include "platform/program_identity.h"
#include "platform/window.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audio_test::HeadlessAudioTest;
using audio_test::MakeConstant;
using audio_test::Pull16;

// The format and size asked for here are ones the other tests use with success, so each refusal
// comes from the missing device and not from the arguments.
TEST(AudioDeviceTest, WithoutADeviceNothingOpensAndNoBufferIsMade) {
  platform::ResetAudioForTesting();
  platform::UseHeadlessAudio(true);
  platform::SetAudioDeviceMissingForTesting(true);
  EXPECT_FALSE(platform::OpenAudioDevice());
  EXPECT_FALSE(platform::IsAudioDeviceOpen());
  EXPECT_EQ(platform::CreateAudioBuffer({2, 44100, 16}, 4096), nullptr);
  EXPECT_FALSE(platform::SetAudioDeviceFormat({1, 22050, 8}));
  EXPECT_TRUE(platform::PullAudioForTesting(64).empty());
  platform::ResetAudioForTesting();
}

TEST_F(HeadlessAudioTest, BadFormatsAndSizesAreRefused) {
  EXPECT_EQ(platform::AudioDeviceFormat(), (platform::AudioFormat{2, 44100, 16}));
  // Fields are channels, rate and bits per sample. Each entry has one bad value: 0 or 3 channels,
  // a rate of 0 or 300000, or 12 or 0 bits.
  const platform::AudioFormat bad[] = {{0, 44100, 16}, {3, 44100, 16}, {2, 0, 16},
                                       {2, 44100, 12}, {2, 44100, 0},  {1, 300000, 8}};
  for (const platform::AudioFormat& format : bad) {
    EXPECT_EQ(platform::CreateAudioBuffer(format, 4096), nullptr);
    EXPECT_FALSE(platform::SetAudioDeviceFormat(format));
  }
  // A refused change must leave the format that was in force.
  EXPECT_EQ(platform::AudioDeviceFormat(), (platform::AudioFormat{2, 44100, 16}));
  EXPECT_EQ(platform::CreateAudioBuffer({2, 44100, 16}, 3), nullptr);  // under one frame
  // A frame is one byte in this format, so no partial frame is involved: the size alone is
  // refused.
  EXPECT_EQ(platform::CreateAudioBuffer({1, 8000, 8}, 0xFFFFFFFFu), nullptr);
  // A 16-bit stereo frame takes 4 bytes, so 4099 bytes hold 1024 frames with 3 bytes left over.
  platform::AudioBuffer* odd = platform::CreateAudioBuffer({2, 44100, 16}, 4099);
  EXPECT_EQ(platform::AudioBufferSize(odd), 4096u);  // whole frames only
  // Null buffers are ignored by every call.
  platform::PlayAudioBuffer(nullptr, true);
  platform::SetAudioBufferVolume(nullptr, 0);
  platform::DestroyAudioBuffer(nullptr);
  EXPECT_FALSE(platform::IsAudioBufferPlaying(nullptr));
}

// The same buffer pointer is used before the close, after the reopening and after the format
// change. Nothing is mixed between setting the position and reading it back, so it must still be
// exactly 2000.
TEST_F(HeadlessAudioTest, BuffersKeepTheirStateAcrossCloseAndFormatChange) {
  platform::AudioBuffer* buffer = MakeConstant(8000, 22050, 22050);
  platform::SetAudioBufferVolume(buffer, -600);
  platform::SetAudioBufferPan(buffer, 3000);
  platform::SetAudioBufferFrequency(buffer, 11025);
  platform::SetAudioBufferPosition(buffer, 2000);
  platform::PlayAudioBuffer(buffer, true);

  platform::CloseAudioDevice();
  EXPECT_TRUE(platform::PullAudioForTesting(16).empty());
  ASSERT_TRUE(platform::OpenAudioDevice());
  ASSERT_TRUE(platform::SetAudioDeviceFormat({2, 22050, 16}));
  EXPECT_EQ(platform::GetAudioBufferVolume(buffer), -600);
  EXPECT_EQ(platform::GetAudioBufferPan(buffer), 3000);
  EXPECT_EQ(platform::GetAudioBufferFrequency(buffer), 11025u);
  EXPECT_EQ(platform::GetAudioBufferPosition(buffer), 2000u);
  EXPECT_TRUE(platform::IsAudioBufferPlaying(buffer));

  // Positions count bytes, and a frame of this buffer is 2 bytes: 500 frames move it from 2000 to
  // 3000. Stepping by the old device rate of 44100 would use only 250 frames and end at 2500.
  Pull16(1000);  // half the device rate now: 500 frames of the buffer
  EXPECT_EQ(platform::GetAudioBufferPosition(buffer), 3000u);
}

// Filled in by AddMusic through its user pointer, so it must outlive its registration as the music
// source.
struct MusicLog {
  int calls = 0;
  int largestBlock = 0;
  int rate = 0;
};

void AddMusic(float* mix, int frames, int rate, void* user) {
  auto* log = static_cast<MusicLog*>(user);
  ++log->calls;
  log->largestBlock = std::max(log->largestBlock, frames);
  log->rate = rate;
  for (int i = 0; i < frames; ++i) {
    mix[2 * i] += 0.25f;
    mix[2 * i + 1] += 4.0f;  // far past full scale: limited
  }
}

TEST_F(HeadlessAudioTest, TheMusicSourceAddsIntoEachBlockBeforeTheLimiter) {
  platform::AudioBuffer* buffer = MakeConstant(1000, 4096);
  platform::PlayAudioBuffer(buffer, true);
  MusicLog log;
  platform::SetAudioMusicSource(AddMusic, &log);
  const std::vector<int16_t> mix = Pull16(2500);
  EXPECT_EQ(log.calls, 3);  // 1024 + 1024 + 452
  EXPECT_EQ(log.largestBlock, 1024);
  EXPECT_EQ(log.rate, 44100);
  // The right side's overload is limited, not clipped, and the gain that
  // brings it down is shared by the left side, which keeps its share of
  // the sum: 1000 + 8192 against 4 x 32768 + 1000.
  EXPECT_LT(mix[1], 32767);
  EXPECT_GT(mix[1], 23197);  // past -3 dBFS: bent by the knee, not by the gain alone
  const int settledLeft = mix[2 * 2000];
  const int settledRight = mix[2 * 2000 + 1];
  EXPECT_LE(settledRight, 23198);
  EXPECT_NEAR(settledLeft, settledRight * (1000.0 + 8192.0) / (4 * 32768.0 + 1000.0), 1.0);

  platform::SetAudioMusicSource(nullptr, nullptr);
  Pull16(44100 / 10);  // the limiter recovers within a tenth of a second
  EXPECT_EQ(Pull16(16)[0], 1000);
  EXPECT_EQ(log.calls, 3);
}

// Runs the tests on the SDL backend instead of the headless one. The driver is chosen through the
// environment, which outlasts a test, so TearDown puts "dummy" back after a test that names
// another driver.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetAudioForTesting();
    platform::UseHeadlessAudio(false);
  }
  void TearDown() override {
    platform::ResetAudioForTesting();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

TEST_F(SdlAudioTest, ADriverThatFailsLeavesTheDeviceClosed) {
  // SDL reads the variable when its audio starts, so it has to be set before the device is opened.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(platform::OpenAudioDevice());
  EXPECT_FALSE(platform::IsAudioDeviceOpen());
  EXPECT_EQ(platform::CreateAudioBuffer({1, 22050, 16}, 1024), nullptr);
}

TEST_F(SdlAudioTest, WithoutADeviceOneLineSaysTheProgramRunsSilent) {
  platform::SetProgramIdentity("pokopoko", "");  // the line starts with the program's name
  const std::string line = "pokopoko: no sound device could be opened; the program runs silent\n";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(platform::OpenAudioDevice());
  EXPECT_FALSE(platform::OpenAudioDevice());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), line);

  // The sound system's own driver, on a machine with no sound cards (where
  // it cannot open one), prints its own lines unless they are kept back.
  if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has sound devices";
  platform::ResetAudioForTesting();
  platform::UseHeadlessAudio(false);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(platform::OpenAudioDevice());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
}

TEST_F(SdlAudioTest, TheDummyDeviceOpensChangesFormatAndSurvivesRemoval) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // never a real device from a test
  ASSERT_TRUE(platform::OpenAudioDevice());
  EXPECT_TRUE(platform::PullAudioForTesting(16).empty());  // SDL's thread pulls, not the test
  platform::AudioBuffer* buffer = MakeConstant(500, 4096, 22050);
  ASSERT_NE(buffer, nullptr);
  // The volume, the looping playback and the new format are set before the removal, so that the
  // checks at the end can tell whether they came through it.
  platform::SetAudioBufferVolume(buffer, -1200);
  platform::PlayAudioBuffer(buffer, true);
  ASSERT_TRUE(platform::SetAudioDeviceFormat({1, 11025, 8}));

  // The removal arrives as an SDL event through the window's event loop.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // The headless window is switched off so that PollEvent reads SDL's own queue, where the removal
  // is pushed.
  platform::UseHeadlessWindow(false);
  ASSERT_TRUE(platform::CreateMainWindow(platform::WindowSettings()));
  // Read after the format change, so that the event names the device in use at that moment.
  const uint32_t before = platform::sdl::AudioDeviceForTesting();
  ASSERT_NE(before, 0u);
  SDL_Event removed{};
  removed.type = SDL_AUDIODEVICEREMOVED;
  removed.adevice.which = before;
  ASSERT_EQ(SDL_PushEvent(&removed), 1);
  platform::WindowEvent event;
  // The body is empty because the work happens inside PollEvent: draining the queue is what
  // delivers the removal to the audio code.
  while (platform::PollEvent(event)) {
  }
  platform::DestroyMainWindow();
  platform::UseHeadlessWindow(true);
  // Only checked for being nonzero, as the device open after the removal need not have the id it
  // had before.
  EXPECT_NE(platform::sdl::AudioDeviceForTesting(), 0u);
  EXPECT_TRUE(platform::IsAudioDeviceOpen());
  EXPECT_EQ(platform::AudioDeviceFormat(), (platform::AudioFormat{1, 11025, 8}));
  EXPECT_TRUE(platform::IsAudioBufferPlaying(buffer));
  EXPECT_EQ(platform::GetAudioBufferVolume(buffer), -1200);
  // Closing must also give up the SDL device, which then reads as id 0.
  platform::CloseAudioDevice();
  EXPECT_EQ(platform::sdl::AudioDeviceForTesting(), 0u);
}

}  // namespace
