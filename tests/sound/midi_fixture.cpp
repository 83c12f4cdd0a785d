/*
 * Builds small songs in memory, renders the player's output in blocks and measures it, and gives
 * each music test a clean player. Setup points the program folder at a scratch folder, so songs
 * written there are the ones the player finds by name. Settings, program folder and player are
 * shared by the whole process, so teardown resets them. Rendering is what moves a song forward:
 * tests reach its end by asking for frames, not by waiting.
 */
#include "tests/sound/midi_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "el/sound/midi.h"
#include "platform/files.h"
#include "platform/music.h"
#include "platform/program_identity.h"
#include "platform/settings.h"

std::vector<uint8_t> QuarterNoteSong(int notes) {
  midigen::SmfTrack track;
  track.Tempo(0, 500000);
  track.Program(0, 0, 0);
  for (int i = 0; i < notes; ++i) {
    // Each note lasts the full 480 ticks up to the next, and the pitch wraps within 60 to 71, so a
    // long song stays in the valid note range.
    track.Note(i * 480, 0, 60 + (i % 12), 110, 480);
    track.Note(i * 480, 9, 36, 120, 240);
  }
  return midigen::WriteSmf({track}, 480);
}

Level MeasureLevel(const std::vector<float>& interleaved, size_t fromFrame, size_t frames) {
  Level level;
  double sum = 0;
  // Frames are two floats each, and the end is cut to the buffer; a range wholly outside it gives
  // a count of 0 and levels of 0.
  const size_t end = std::min(interleaved.size(), 2 * (fromFrame + frames));
  size_t count = 0;
  for (size_t i = 2 * fromFrame; i < end; ++i) {
    level.peak = std::max(level.peak, std::fabs(interleaved[i]));
    sum += static_cast<double>(interleaved[i]) * interleaved[i];
    ++count;
  }
  level.rms = count ? std::sqrt(sum / static_cast<double>(count)) : 0;
  return level;
}

std::vector<float> Render(int frames, int rate) {
  std::vector<float> out(2 * static_cast<size_t>(frames), 0.0f);
  for (int done = 0; done < frames; done += 1024) {
    // The last block may be shorter: 3000 frames go as 1024, 1024 and 952.
    platform::RenderMusic(out.data() + 2 * done, std::min(1024, frames - done), rate);
  }
  return out;
}

void MusicTest::SetUp() {
  // Neither the user's settings nor the environment choose the soundfont.
  platform::UseSettingsTextForTesting(std::string());
  platform::SetProgramIdentity("pokopoko", "");  // the variable is named after the program
  unsetenv("POKOPOKO_SOUNDFONT");
  folder_ = (std::filesystem::temp_directory_path() /
             ("poko_music_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string() + "/";
  // A run that was cut short may have left a folder with the same process id and test name.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  platform::OverrideExecutableDir(folder_);
  platform::CloseMusicFile();
  platform::TakeMusicEnded();
  elSound::ResetMidi();
}

void MusicTest::TearDown() {
  platform::CloseMusicFile();
  platform::TakeMusicEnded();
  platform::OverrideExecutableDir("");
  platform::UseSettingsTextForTesting(std::nullopt);
  std::filesystem::remove_all(folder_);
}

std::string MusicTest::WriteSong(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = folder_ + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

int MusicTest::RenderUntilEnd(int maxFrames) {
  std::vector<float> block(2 * 1024);
  for (int frames = 0; frames < maxFrames; frames += 1024) {
    std::fill(block.begin(), block.end(), 0.0f);
    platform::RenderMusic(block.data(), 1024, 44100);
    // The count is in whole blocks and can pass the limit: with maxFrames 1500, an end in the
    // second block returns 2048.
    if (platform::GetMusicMode() != platform::MusicMode::Playing) return frames + 1024;
  }
  return -1;
}
