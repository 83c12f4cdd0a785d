#pragma once
// A sound layer started on the headless audio device, with its own program
// folder for WAV files and packs, and the error reports collected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "el/sound/el_sound.h"
#include "el/sound/sound_layer.h"
#include "el/system/el_system.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "tests/sound/wav_builder.h"

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entries left by an earlier test name buffers that no longer exist.
    for (elSoundObject& entry : SoundObjects) entry = elSoundObject{};
    elSound::SoundLayer = elSound::SoundLayerState{};
    platform::ResetAudioForTesting();
    platform::UseHeadlessAudio(true);
    static int counter = 0;
    folder = (std::filesystem::temp_directory_path() /
              ("poko_sound_" + std::to_string(getpid()) + "_" + std::to_string(++counter)))
                 .string();
    std::filesystem::create_directories(folder);
    platform::OverrideExecutableDir(folder + "/");
    platform::SetMessageBoxHook(
        [this](const std::string&, const std::string& text) { reports.push_back(text); });
    FrameStep = 1.0f / 60.0f;
    ASSERT_EQ(elSound::Initialize(), 1);
    elSound::ResetObjects();
  }

  void TearDown() override {
    elSound::Release();
    elSound::ResetObjects();
    elSound::SoundLayer = elSound::SoundLayerState{};
    platform::ResetAudioForTesting();
    platform::SetMessageBoxHook(nullptr);
    platform::OverrideExecutableDir("");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::string Path(const std::string& name) const { return folder + "/" + name; }

  void WriteWav(const std::string& name, const wavtest::WavRecipe& recipe) {
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    ASSERT_TRUE(wavtest::WriteFile(Path(name), wavtest::BuildWav(recipe)));
  }

  // A 16-bit mono sound of one value at 44100 Hz, `frames` long.
  void WriteConstant(const std::string& name, int16_t value, size_t frames) {
    wavtest::WavRecipe recipe;
    recipe.rate = 44100;
    recipe.data = wavtest::Constant16(value, frames);
    WriteWav(name, recipe);
  }

  // The next frames of the device's mix, one value per sample.
  static std::vector<int16_t> Pull(int frames) {
    const std::vector<uint8_t> bytes = platform::PullAudioForTesting(frames);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

  // The mean magnitude of one side (0 left, 1 right) of stereo samples.
  static double Level(const std::vector<int16_t>& stereo, int side, size_t frames) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = side; i < stereo.size() && n < frames; i += 2, ++n) sum += std::abs(stereo[i]);
    return n ? sum / static_cast<double>(n) : 0;
  }

  std::string folder;
  std::vector<std::string> reports;
};
