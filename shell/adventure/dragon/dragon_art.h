#pragma once
// The fight's pictures, loaded once when the adventure edition starts:
// the fire sheet (48 x 48 cells: flames, fireballs and the mouth's glow,
// the sparks of a blow and of a glancing hit, the gust's streaks), the
// head's hurt, stunned and fallen poses (180 x 250 cells like the head
// sheet), the three wing frames, and the ending's throne.
constexpr int kFireCell = 48;
constexpr int kFlameRow = 0, kFireballRow = 1, kHitSparkRow = 2, kBlockedSparkRow = 3, kGustRow = 4;
constexpr int kMouthGlowColumn = 2;  // in the fireball row
enum HurtPose { kHurtPose = 0, kStunnedPose = 1, kFallenPose = 2 };

struct DragonArt {
  int fire = -1;
  int hurtHead = -1;
  int wings[3] = {-1, -1, -1};
  int endingHall = -1;  // the throne and banners of the castle hall at the ending
};

const DragonArt& FightArt();
// Loads the pictures (a missing one is drawn as nothing).
void LoadFightArt();

// One fire-sheet cell centred on the screen point (cx, cy).
void DrawFireCell(int sheet, int row, int column, float cx, float cy);
