#pragma once
// The princess: her record (which also holds the party's shared life counter
// and the keyboard lock), her spawn, her per-frame update and drawing, and
// the swing test the party update uses to find out whether a member is hit.
#include <cstdint>

#include "el/system/el_system.h"

// Eight-way facing; also the row of the princess's sprite sheet.
enum Facing : int32_t {
  FacingDown = 0,
  FacingRight = 1,
  FacingUp = 2,
  FacingLeft = 3,
  FacingDownRight = 4,
  FacingUpRight = 5,
  FacingDownLeft = 6,
  FacingUpLeft = 7,
};

struct Player {
  int32_t life;           // shared by the whole party; 18 at spawn
  float x;                // sprite top-left, screen pixels (96 x 96 sprite)
  float y;
  float moveAngle;        // degrees, 0 right, 90 down; 400 means no direction
  int32_t keyCode;        // held arrows: up 1, right 10, down 100, left 1000
  uint8_t swinging;       // 1 while a swing plays
  uint32_t inputLock;     // 1 while the keyboard is locked (room scroll, boss)
  int32_t animStep;       // step of the current animation cycle
  int32_t facing;         // Facing, 0..7
  float animTimer;        // seconds since the last animation step
  int32_t animDelta;      // +1 or -1, direction of the walk cycle
  int32_t frameColumn;    // column of the sprite sheet to draw
  int32_t controlMode;    // 1 normal, 0 knocked back
  float knockAngle;       // radians, written by the strike that knocked her back
  uint8_t invulnerable;   // 1 while enemies may not hit her again
  float invulnerableTimer;  // seconds of invulnerability left
  uint32_t blinkPhase;    // 0 or 1; in phase 1 the sprite is not drawn
  KeyPhase keyUp;
  KeyPhase keyDown;
  KeyPhase keyRight;
  KeyPhase keyLeft;
  KeyPhase keyCall;       // V
  KeyPhase keySwing;      // C
};

extern Player player;

// The princess's sprite and sheet cell, square, in pixels.
constexpr int kPrincessCell = 96;

// Phase of the B key (dash), sampled every frame, locked or not. Kept apart
// from the record but across frames, so a held key reaches phase 3.
extern KeyPhase dashKeyPhase;

// Virtual keys the princess answers to.
constexpr uint32_t KeyDash = 'B';
constexpr uint32_t KeySwing = 'C';
constexpr uint32_t KeyCall = 'V';

// The sum of held arrows and the move it asks for.
struct KeyCodeMove {
  int32_t keyCode;
  float moveAngle;  // degrees
  int32_t facing;
};
constexpr int KeyCodeMoveCount = 8;
extern const KeyCodeMove KeyCodeMoves[KeyCodeMoveCount];
constexpr float NoMoveAngle = 400.0f;

// Looks up keyCode; answers false (and leaves the outputs alone) for any
// code that is not one of the eight moves.
bool LookUpKeyCode(int32_t keyCode, float& moveAngle, int32_t& facing);

// Wall flags of a sprite, formed from its probes before anything moves.
struct WallFlags {
  bool top;
  bool bottom;
  bool left;
  bool right;
};

// True when the collision cell under the point (dx, dy) of a sprite whose
// top-left is at screen (spriteX, spriteY) blocks. Cells outside the map's
// grid block.
bool WallProbe(float spriteX, float spriteY, int dx, int dy);

// Where a sprite's probes lie, in pixels from its top-left: the top and
// bottom flags probe a row of points every 8 px from firstX to lastX, the
// left and right flags a column of points every 8 px from firstY to lastY.
struct WallProbeLines {
  int firstX, lastX, topY, bottomY;
  int firstY, lastY, leftX, rightX;
};
// A flag is set when any of its probes blocks.
WallFlags ProbeWallFlags(float spriteX, float spriteY, const WallProbeLines& lines);
WallFlags PlayerWallFlags();

// The pixel position in the map of the princess's sprite top-left.
void SpawnPlayer(float mapX, float mapY);
// Once per frame: samples the keys, moves, animates and draws the princess.
void UpdatePlayer();

// 0 miss, 1 hit, 2 hit on the sweet spot; the target rectangle is in screen
// pixels, boxW and boxH widen the test boxes. facingOut gets the princess's
// facing in every case.
int32_t SwingHitTest(int32_t x, int32_t y, int32_t w, int32_t h, int32_t boxW, int32_t boxH,
                     int32_t& facingOut);
// The same test for a swing at `facing` from where the princess stands now,
// whether or not she swings: what a swing would do to the target.
int32_t SwingReachTest(int32_t facing, int32_t x, int32_t y, int32_t w, int32_t h, int32_t boxW, int32_t boxH);
// Where a target's centre must lie for the swing at `facing` to catch it
// (outside the sweet spot): up to `capacity` rectangles relative to the
// princess's centre, right and bottom exclusive. Returns how many (1 or 2;
// 0 for a facing out of range).
struct SwingReachBox {
  int left, top, right, bottom;
};
int SwingReachBoxes(int32_t facing, int32_t boxW, int32_t boxH, SwingReachBox* out, int capacity);

// Facing chosen from a heading in radians by four tests in order (Right,
// Down, Left, Up), each overriding the one before; `current` is kept only
// when no test holds (a NaN heading). Shared by the knockback and the
// members' sprite rows, whose row numbers are the same four values.
int32_t FacingFromAngle(float radians, int32_t current);

// One frame of the invulnerability after a strike, for the princess and the
// members alike: the timer runs down and the blink phase follows it; once
// the timer has run out, the blink and the invulnerability end.
void CountDownInvulnerability(float& timer, uint32_t& blinkPhase, uint8_t& invulnerable);

// The value of pi all game code uses.
constexpr double GamePi = 3.141592;
