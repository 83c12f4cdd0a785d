#pragma once
// Small MIDI songs for the music tests, and a fresh music player on a
// scratch program folder for each test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/midigen/smf_writer.h"

// A song of `notes` quarter notes at 120 beats a minute (0.5 s each),
// played on a piano (channel 0) without a pause, with a kick drum on each.
std::vector<uint8_t> QuarterNoteSong(int notes);

// Seconds of music and the peak and root-mean-square level of rendered
// frames.
struct Level {
  float peak = 0;
  double rms = 0;
};
Level MeasureLevel(const std::vector<float>& interleaved, size_t fromFrame, size_t frames);

// Renders `frames` frames at 44 100 Hz through the player.
std::vector<float> Render(int frames, int rate = 44100);

class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `bytes` as `name` in the program folder; returns its full path.
  std::string WriteSong(const std::string& name, const std::vector<uint8_t>& bytes);
  // Renders blocks of 1024 frames until the player reports the end of the
  // song, at most `maxFrames`; returns the frames rendered (the end
  // notification left in the player for the caller), or -1.
  int RenderUntilEnd(int maxFrames);

  std::string folder_;  // the program folder, ending in "/"
};
