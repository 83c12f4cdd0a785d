#pragma once
// The game as the main loop sees it: start-up and one frame of the play scene.
#include <cstdint>

// The time one frame stands for, 1/60 s whatever the pacing: every
// edition's updates and screen timers step by it.
constexpr float kGameStep = 0.016666668f;

void GameInit();
void GameFrame();

// The two halves of a frame that every edition shares. UpdatePlayScene
// clears the screen and runs the field, enemy, party and item updates (each
// draws as it runs) and the boss test; the caller then runs the boss, draws
// its overlays, the frame picture (DrawPlayFrame) and presents.
void UpdatePlayScene();
void DrawPlayFrame();

// Puts every game record back to its program-start state: the next frame
// loads the stage and the map again.
void ResetGameRecords();

// The current room is the boss room: the one whose column and row both
// equal the stage's boss value.
bool InBossRoom();

// 1 once the party has regrouped in the boss room; never cleared.
extern int32_t BossActive;
