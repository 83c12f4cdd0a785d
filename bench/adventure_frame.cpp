// The cost of one adventure play frame with the HUD drawn, sound effects
// starting and a song playing, headless: the game work of a frame, without
// presentation; and the cost of mixing the effects and the music, measured
// against the real time the mixed sound lasts.
#include <benchmark/benchmark.h>

#include "el/sound/el_sound.h"
#include "platform/audio.h"
#include "platform/music.h"
#include "shell/adventure/adventure_scene.h"
#include "shell/adventure/sound_effects.h"
#include "shell/scene_driver.h"

namespace {

// A new game in the start room, the party called and walking, the field
// song playing; the program folder holds the built pictures, data and sounds.
void StartAdventurePlay() {
  SceneSetup setup;
  setup.dataFolder = POKO_PROGRAM_DIR;
  setup.pictureFolder = POKO_PROGRAM_DIR;
  setup.edition = Edition::Adventure;
  StartScene(setup);
  RunSceneFrames(2);
  RunSceneFrames(1, {platform::vk::Return});
  RunSceneFrames(1);
  RunSceneFrames(2, {KeyCall});
}

void BM_AdventurePlayFrame(benchmark::State& state) {
  StartAdventurePlay();
  int frame = 0;
  for (auto _ : state) {
    // Walk back and forth, swinging now and then, so the swing's effect starts.
    const uint32_t walk = (frame / 60) % 2 ? platform::vk::Left : platform::vk::Right;
    if (frame % 30 == 0) {
      RunSceneFrames(1, {walk, KeySwing});
    } else {
      RunSceneFrames(1, {walk});
    }
    ++frame;
  }
  if (CurrentAdventureScreen() != AdventureScreen::Play) state.SkipWithError("the play ended");
  EndScene();
}
BENCHMARK(BM_AdventurePlayFrame)->Unit(benchmark::kMicrosecond);

// One frame's worth of sound (735 frames at 44 100 Hz), mixed with the song
// and the effects of a busy moment playing. The fraction of a core the mix
// takes is its time over 1/60 s, reported as "core_share".
void BM_AdventureAudioMix(benchmark::State& state) {
  StartAdventurePlay();
  for (GameEvent e : {GameEvent::Swing, GameEvent::Launch, GameEvent::MemberHit, GameEvent::ArrowShot}) {
    const int object = SoundObjectOf(e);
    if (object >= 0) elSound::PlayLoop(object, -1);
  }
  constexpr int kFramesPerTick = 735;
  int64_t mixed = 0;
  for (auto _ : state) {
    std::vector<uint8_t> block = platform::PullAudioForTesting(kFramesPerTick);
    benchmark::DoNotOptimize(block.data());
    mixed += kFramesPerTick;
  }
  // The notes sounding at the end: a mix without the song would measure nothing.
  state.counters["music_voices"] = platform::ActiveMusicVoices();
  state.counters["core_share"] = benchmark::Counter(static_cast<double>(mixed) / 44100.0,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  EndScene();
}
BENCHMARK(BM_AdventureAudioMix)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
