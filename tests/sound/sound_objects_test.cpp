// The sound layer's device and object table: start-up without a device,
// loading WAV files into 1 to 10 buffers, the table's limits, releasing,
// changing the output format, and giving the device up and taking it back.
#include "platform/clock.h"
#include "tests/sound/sound_fixture.h"

namespace {

// LoadObject puts this prefix before each reason, and the tests compare the whole string.
constexpr const char* kBox = "elSound::LoadObject : ";

TEST_F(SoundTest, WithoutADeviceTheLayerStaysSilentAndReportsNothing) {
  // The fixture has already started the layer on a working device, so that device must go first;
  // the missing flag is set before Initialize because that is the call meant to fail.
  elSound::Release();
  platform::ResetAudioForTesting();
  platform::UseHeadlessAudio(true);
  platform::SetAudioDeviceMissingForTesting(true);
  // The file exists, so the -1 below comes from the absent device and not from a failed lookup.
  WriteConstant("a.wav", 1000, 100);
  EXPECT_EQ(elSound::Initialize(), 0);
  EXPECT_EQ(elSound::LoadObject("a.wav", 1), -1);
  EXPECT_EQ(elSound::LoadPack("A.WAV", 1), -1);
  EXPECT_EQ(elSound::LoadStream("A.WAV", 0), -1);
  EXPECT_EQ(elSound::Streaming(), 0);
  EXPECT_EQ(elSound::SelectFormat(2, 44, 16), 1);
  elSound::Play(0, -1);
  elSound::Restore();
  EXPECT_TRUE(reports.empty());
  platform::SetAudioDeviceMissingForTesting(false);
}

// The sign of the mix count carries the echo permission and its magnitude the number of buffers: 4
// buffers asked for as -4 get echoStep -1, while 2 asked for as 2 get 0. A single buffer can never
// echo, whatever the sign.
TEST_F(SoundTest, MixCountsGiveThatManyBuffersAndOnlyTwoOrMoreCanEcho) {
  WriteConstant("a.wav", 1000, 100);
  struct Case {
    int mixes;
    int buffers;  // 0: refused
    int echoStep;
  };
  // INT32_MIN has no positive counterpart in an int, so it has to be refused without relying on
  // its negated value.
  const Case cases[] = {{10, 10, 0}, {2, 2, 0}, {1, 1, -1}, {-1, 1, -1}, {-4, 4, -1},
                        {11, 0, 0},  {-11, 0, 0}, {0, 0, 0}, {INT32_MIN, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mixes);
    reports.clear();
    const int n = elSound::LoadObject("a.wav", c.mixes);
    if (c.buffers == 0) {
      EXPECT_EQ(n, -1);
      EXPECT_EQ(reports, std::vector<std::string>{std::string(kBox) + "ミックス数が多過ぎます"});
      continue;
    }
    ASSERT_GE(n, 0);
    // A reference into the table, not a copy, so the checks after ReleaseObject see the cleared
    // entry.
    const elSoundObject& entry = SoundObjects[n];
    EXPECT_EQ(entry.mixCount, c.buffers);
    EXPECT_EQ(entry.echoStep, c.echoStep);
    for (int i = 0; i < kSoundMaxMixes; ++i) EXPECT_EQ(entry.buffers[i] != nullptr, i < c.buffers);
    EXPECT_EQ(entry.baseFrequency, 44100);
    EXPECT_STREQ(entry.name, "a.wav");
    elSound::ReleaseObject(n);
    EXPECT_EQ(entry.used, 0);
    EXPECT_EQ(entry.buffers[0], nullptr);
  }
}

TEST_F(SoundTest, TheTableHoldsSeventyObjectsLowestFreeFirst) {
  WriteConstant("a.wav", 1000, 10);
  for (int i = 0; i < kSoundObjectCount; ++i) ASSERT_EQ(elSound::LoadObject("a.wav", 1), i);
  EXPECT_EQ(elSound::LoadObject("a.wav", 1), -1);
  EXPECT_EQ(reports, std::vector<std::string>{std::string(kBox) + "オブジェクト数が多過ぎます"});
  // The table is full, so 42 is the only hole and the next load must land in it.
  elSound::ReleaseObject(42);
  EXPECT_EQ(elSound::LoadObject("a.wav", 1), 42);
}

TEST_F(SoundTest, RefusedLoadsTakeNoEntry) {
  const std::string name31(27, 'n');  // with ".wav", 31 characters
  // The file is really there under its 31-character name, so only the length limit of 30 can
  // refuse it.
  WriteConstant(name31 + ".wav", 1000, 10);
  wavtest::WavRecipe empty;  // a data chunk without samples: no buffer can hold it
  WriteWav("empty.wav", empty);
  // Eight bytes with a RIFF tag and no WAVE content: a file that exists but cannot be parsed gets
  // the same message as one that is missing.
  ASSERT_TRUE(wavtest::WriteFile(Path("liar.wav"), {'R', 'I', 'F', 'F', 0, 0, 0, 0}));
  struct Case {
    std::string name;
    std::string message;
  };
  // No file has the 300-character name, yet the expected message is about length, so the length is
  // checked before the file is looked for.
  const Case cases[] = {
      {name31 + ".wav", "ファイル名またはリソース名が長すぎます"},
      {"missing.wav", "WAVEリソースが見つかりません"},
      {"liar.wav", "WAVEリソースが見つかりません"},
      {"empty.wav", "サウンドバッファが生成できません"},
      {std::string(300, 'x'), "ファイル名またはリソース名が長すぎます"},
  };
  for (const Case& c : cases) {
    reports.clear();
    EXPECT_EQ(elSound::LoadObject(c.name, 2), -1);
    EXPECT_EQ(reports, std::vector<std::string>{kBox + c.message});
    // Entry 0 is the lowest free one, so a refused load that kept its entry would show here.
    EXPECT_EQ(SoundObjects[0].used, 0) << c.name;
  }
  // A name of exactly 30 characters is kept whole.
  const std::string name30(26, 'm');
  // The extension differs in case from the one asked for below: the lookup ignores case, and the
  // entry keeps the spelling of the caller.
  WriteConstant(name30 + ".WAV", 1000, 10);
  EXPECT_EQ(elSound::LoadObject(name30 + ".wav", 1), 0);
  EXPECT_EQ(std::string(SoundObjects[0].name), name30 + ".wav");
}

TEST_F(SoundTest, ObjectNumbersAndBuffersOutOfRangeAreIgnored) {
  WriteConstant("a.wav", 1000, 10);
  const int n = elSound::LoadObject("a.wav", 2);
  ASSERT_EQ(n, 0);
  // 1 and 69 lie inside the table but are unused, -1 and 70 are the nearest numbers outside it,
  // and the extremes would expose index arithmetic done before the range check.
  for (int bad : {-1, 1, 69, 70, INT32_MIN, INT32_MAX}) {
    elSound::ReleaseObject(bad);
    EXPECT_EQ(elSound::GetPosition(bad), 0u);
    elSound::Play(bad, -2);
    elSound::PlayLoop(bad, 0);
    elSound::Stop(bad, -1);
    elSound::Pause(bad, -1);
    elSound::SetVolume(bad, -5, -1);
    elSound::AddFrequency(bad, 5, 0);
    elSound::PanLeft(bad, -2);
    elSound::Echo(bad, 0, 3, 10);
    elSound::EchoSweep(bad, 0, 3, 10, 5);
    EXPECT_EQ(elSound::ResetStream(bad), 0);
  }
  // The object owns buffers 0 and 1. Numbers 2 and 3 are slots without a buffer, and 10 and above
  // lie past the slots. Negative values are left out because they can be valid selectors: -1
  // reaches existing buffers in other tests.
  for (int which : {2, 3, 10, 11, INT32_MAX}) {
    elSound::Play(n, which);
    elSound::Pause(n, which);
    elSound::Stop(n, which);
    elSound::SetVolume(n, -5, which);
  }
  EXPECT_FALSE(platform::IsAudioBufferPlaying(SoundObjects[n].buffers[0]));
  EXPECT_FALSE(platform::IsAudioBufferPlaying(SoundObjects[n].buffers[1]));
  EXPECT_EQ(SoundObjects[n].volume[0], 0);
  EXPECT_EQ(SoundObjects[n].volume[1], 0);
  EXPECT_EQ(elSound::ResetStream(n), 0);  // not a stream
  EXPECT_TRUE(reports.empty());
}

TEST_F(SoundTest, SelectFormatTakesRateCodesOrHertzAndReloadsEverySound) {
  WriteConstant("a.wav", 1000, 10);
  const int n = elSound::LoadObject("a.wav", 3);
  // The setting is stored in the entry as well as the buffer, so each reload can apply it again;
  // -12 reaches the device as -1200.
  elSound::SetVolume(n, -12, 1);
  struct Case {
    int code;
    int rate;
  };
  for (const Case c : {Case{8, 8000}, Case{11, 11025}, Case{22, 22050}, Case{44, 44100},
                       Case{48000, 48000}, Case{32000, 32000}}) {
    EXPECT_EQ(elSound::SelectFormat(1, c.code, 16), 1);
    EXPECT_EQ(platform::AudioDeviceFormat().rate, c.rate);
    EXPECT_EQ(platform::AudioDeviceFormat().channels, 1);
    ASSERT_NE(SoundObjects[n].buffers[2], nullptr);
    EXPECT_EQ(platform::GetAudioBufferVolume(SoundObjects[n].buffers[1]), -1200);
  }
  EXPECT_TRUE(reports.empty());
  // A format the device refuses leaves the objects without buffers, and
  // every control skips them.
  EXPECT_EQ(elSound::SelectFormat(3, 44, 16), 0);
  EXPECT_EQ(reports, std::vector<std::string>{"elSound::SelectFormat : 再生フォーマットを変更できません"});
  EXPECT_EQ(SoundObjects[n].buffers[0], nullptr);
  // The entry stays in use without buffers, which is what lets the next accepted format bring the
  // sound back with no new LoadObject call.
  EXPECT_EQ(SoundObjects[n].used, 1);
  elSound::Play(n, -2);
  elSound::Pause(n, -1);
  EXPECT_EQ(elSound::GetPosition(n), 0u);
  EXPECT_EQ(elSound::SelectFormat(2, 44, 16), 1);
  EXPECT_NE(SoundObjects[n].buffers[0], nullptr);
}

TEST_F(SoundTest, ReleaseAndRestoreKeepEveryObjectWithItsSettings) {
  WriteConstant("a.wav", 1000, 10);
  WriteConstant("b.wav", 2000, 20);
  const int a = elSound::LoadObject("a.wav", -3);
  const int b = elSound::LoadObject("b.wav", 2);
  // A rate above the setters' limit plays at its own rate, before and after.
  wavtest::WavRecipe fast;
  fast.rate = 192000;
  fast.data = wavtest::Constant16(5, 10);
  WriteWav("fast.wav", fast);
  const int f = elSound::LoadObject("fast.wav", 1);
  ASSERT_EQ(platform::GetAudioBufferFrequency(SoundObjects[f].buffers[0]), 192000u);
  // A released entry must stay empty through Restore, although its file is still there to load.
  const int gone = elSound::LoadObject("b.wav", 1);
  elSound::ReleaseObject(gone);
  // Each setter goes to a different buffer, so a setting restored to the wrong one is noticed. The
  // device values are a hundred times the arguments: -7 gives -700, 25 gives 2500, and -30 lowers
  // 44100 by 3000 to 41100.
  elSound::SetVolume(a, -7, 0);
  elSound::SetPan(a, 25, 2);
  elSound::SetFrequency(a, -30, 1);
  elSound::PanRight(b, -1);
  elSound::Release();
  EXPECT_FALSE(platform::IsAudioDeviceOpen());
  EXPECT_EQ(SoundObjects[a].buffers[0], nullptr);
  EXPECT_EQ(SoundObjects[a].used, 1);
  elSound::Restore();
  EXPECT_TRUE(platform::IsAudioDeviceOpen());
  EXPECT_TRUE(reports.empty());
  const elSoundObject& ea = SoundObjects[a];
  ASSERT_NE(ea.buffers[2], nullptr);
  EXPECT_EQ(platform::GetAudioBufferVolume(ea.buffers[0]), -700);
  EXPECT_EQ(platform::GetAudioBufferPan(ea.buffers[2]), 2500);
  EXPECT_EQ(platform::GetAudioBufferFrequency(ea.buffers[1]), 44100u - 3000u);
  EXPECT_EQ(platform::GetAudioBufferFrequency(ea.buffers[0]), 44100u);
  EXPECT_EQ(ea.baseFrequency, 44100);
  EXPECT_EQ(ea.echoStep, -1);  // loaded with -3: still cannot echo
  EXPECT_STREQ(ea.name, "a.wav");
  EXPECT_EQ(platform::GetAudioBufferPan(SoundObjects[b].buffers[1]), 10000);
  EXPECT_EQ(SoundObjects[b].echoStep, 0);
  // 20 frames of 2 bytes make 40, where a.wav would give 20, so each entry was reloaded from its
  // own file.
  EXPECT_EQ(platform::AudioBufferSize(SoundObjects[b].buffers[0]), 40u);
  EXPECT_EQ(SoundObjects[gone].used, 0);
  EXPECT_EQ(SoundObjects[gone].buffers[0], nullptr);
  EXPECT_EQ(platform::GetAudioBufferFrequency(SoundObjects[f].buffers[0]), 192000u);
  EXPECT_EQ(SoundObjects[f].frequency[0], 192000u);
}

TEST_F(SoundTest, SystemSoundGivesTheDeviceUpAndTakesEverythingBack) {
  WriteConstant("a.wav", 1000, 10);
  WriteConstant("ding.wav", 3000, 441);
  const int a = elSound::LoadObject("a.wav", 1);
  elSound::SetVolume(a, -3, -1);
  platform::ClockHooks hooks;
  // The hooks capture nothing, so the fake time and the sleep count live in statics. Sleeping
  // advances the fake time, which lets a wait with a time limit finish without real delay.
  static uint32_t now = 0;
  static int sleeps = 0;
  hooks.now = [](void*) { return now; };
  hooks.sleep = [](void*, uint32_t ms) {
    now += ms;
    ++sleeps;
  };
  platform::SetClockHooks(hooks);
  // Headless, nothing consumes the sound: the wait ends by itself.
  elSound::PlaySystemSound("ding.wav");
  elSound::PlaySystemSound("no such sound");
  platform::SetClockHooks(platform::ClockHooks{});
  // At least one sleep shows that the call waits for the sound, and the upper bound shows that the
  // wait ends although the play position never moves.
  EXPECT_GT(sleeps, 0);
  EXPECT_LT(sleeps, 100);
  ASSERT_NE(SoundObjects[a].buffers[0], nullptr);
  EXPECT_EQ(platform::GetAudioBufferVolume(SoundObjects[a].buffers[0]), -300);
  EXPECT_TRUE(reports.empty());
}

TEST_F(SoundTest, PositionIsTheFirstBuffersPlayCursor) {
  WriteConstant("a.wav", 1000, 4000);
  const int n = elSound::LoadObject("a.wav", 2);
  elSound::Play(n, 0);
  // The position counts bytes of the sound, not frames: 1024 frames of 16-bit mono are 2048 bytes.
  // The 4000 frames are long enough that the cursor does not reach the end.
  Pull(1024);
  EXPECT_EQ(elSound::GetPosition(n), 2048u);
}

}  // namespace
