// The sound layer's pack readers on arbitrary pack files: every entry the
// walk finds is loaded whole and as a stream, played for a few blocks of the
// headless mix with the ring refilled after each, and released. The first
// byte picks the loop offset of the streams.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "el/sound/el_sound.h"
#include "el/sound/sound_pack.h"
#include "fuzz/scratch_folder.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::OverrideExecutableDir(fuzzing::ScratchFolder());
  platform::SetMessageBoxHook([](const std::string&, const std::string&) {});
  platform::UseHeadlessAudio(true);
  if (!elSound::Initialize()) std::abort();
  elSound::ResetObjects();
  // A slow device, so a few blocks reach far into a low-rate stream.
  elSound::SelectFormat(1, 8, 16);
  elSound::SetPackFile("sound.pak");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int loopOffset = static_cast<int8_t>(data[0]) * 37;
  const std::string path = fuzzing::ScratchFolder() + "sound.pak";
  fuzzing::WriteFileOrDie(path, data + 1, size - 1);

  elSound::PackFile pack;
  if (!elSound::OpenPack(path, pack)) std::abort();
  const elSound::PackWalk walk = elSound::WalkPack(pack);
  elSound::ClosePack(pack);
  if (!walk.complete && walk.stopOffset > size) std::abort();

  int loaded = 0;
  for (const elSound::PackEntry& entry : walk.entries) {
    if (++loaded > 3) break;
    const int whole = elSound::LoadPack(entry.name, 2);
    const int stream = elSound::LoadStream(entry.name, loopOffset);
    elSound::Play(whole, -2);
    elSound::PlayLoop(stream, -1);
    for (int block = 0; block < 24; ++block) {
      platform::PullAudioForTesting(1024);
      elSound::Streaming();
      elSound::Echo(whole, 0, 3, 10);
    }
    elSound::ReleaseObject(whole);
    elSound::ReleaseObject(stream);
  }
  for (int i = 0; i < kSoundObjectCount; ++i) {
    if (SoundObjects[i].used) std::abort();  // every load above was released
  }
  return 0;
}
