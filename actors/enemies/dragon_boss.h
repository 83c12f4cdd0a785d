#pragma once
// The dragon's entrance once the party has regrouped in the boss room: it
// slides down with its wings flapping, hovers, settles, shows its second
// head pose, and then stays where it settled. Screen coordinates.
#include <cstdint>

struct DragonBoss {
  int32_t done = 0;
  int32_t phase = 0;  // 0 descent, 1 hover, 2 settled, 3 head pose
  float headX = 0, headY = 0;
  float wingX = 0, wingY = 0;
  float wingVX = 0, wingVY = 0;
  float headVX = 0, headVY = 0;
  int32_t flapIndex = 0;  // 0..3 in the flap cycle of wing frames 0, 1, 2, 1
  int32_t headColumn = 0;
  int32_t headRow = 0;
  float flapTimer = 0;
  float phaseTimer = 0;
};

extern DragonBoss dragonBoss;
// Set-up runs while this is 0 or less.
extern int dragonSetUpCount;
// The wing picture's name; its last digit before the extension is the frame.
extern char dragonWingName[32];
