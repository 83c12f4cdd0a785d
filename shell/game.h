#pragma once
// The game as the main loop sees it: start-up and one frame of the play scene.
#include <cstdint>

void GameInit();
void GameFrame();

// 1 once the party has regrouped in the boss room; never cleared.
extern int32_t BossActive;
