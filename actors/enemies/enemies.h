#pragma once
// The enemy kinds as the rest of the game calls them: spawning by the map
// loader, one update per kind in the frame sequence, and the touch queries
// the party asks with a member's next screen position.
#include <cstdint>

void SpawnStriker(int slot, float worldX, float worldY);
void SpawnArcher(int slot, float worldX, float worldY);
void SpawnChaser(int slot, float worldX, float worldY);
void SpawnBlocker(int slot, float worldX, float worldY);

void UpdateStrikers();
void UpdateArchers();
void UpdateChasers();
void UpdateBlockers();

// 1 when a live enemy of the kind touches member m at screen (x, y), else 0.
int StrikerTouches(float x, float y, int m);
int ArcherTouches(float x, float y, int m);
int ChaserTouches(float x, float y, int m);
int BlockerTouches(float x, float y, int m);

void UpdateDragonBoss();

// Empties every pool and puts the dragon back before its set-up, as at
// program start (several scenes in one process).
void ResetEnemies();
void ResetDragonBoss();
