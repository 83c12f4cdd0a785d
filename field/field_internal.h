#pragma once
// State shared between the field's own files, not part of its interface.
#include <cstdint>

// Once-only flags of the two readers, set before they start their work so a
// failed load is never tried again.
extern bool StageDataLoadStarted;
extern bool MapLoadStarted;

// Acts on one spawn code read from the spawn layer at cell (column, row).
// enemySlots counts the spawned strikers, archers, chasers and blockers.
void ActOnSpawnCode(int32_t code, int column, int row, int enemySlots[4]);
