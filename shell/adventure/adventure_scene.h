#pragma once
// The adventure edition's scene: the title, the play, the pause menu, the
// settings, the princess's fall, the game-over screen and the ending, one
// frame at a time. The play frames run the classic game's updates (UpdatePlayScene);
// the rest is drawn over the map or over a still of the last play frame.
#include <cstdint>

enum class AdventureScreen : int32_t { Title, Play, Paused, Settings, Falling, GameOver, Quit, Ending };

// After GameInit: installs the edition's rules and opens the title screen.
void AdventureInit();
// One frame of whichever screen is open.
void AdventureFrame();

AdventureScreen CurrentAdventureScreen();
// The cursor of the open menu (0 is its first item).
int32_t AdventureMenuCursor();
// Seconds the open screen has been shown.
float AdventureScreenTime();

// Puts the scene back to its start (the title, nothing chosen) and the
// game's hooks back to the classic ones; for tests that run several scenes.
void ResetAdventureScene();
