#pragma once
// The adventure's screens around the play, each one frame at a time: it
// draws itself, presents, and answers what the player chose (None while
// nothing is chosen yet). `cursor` is the open menu's cursor, kept by the
// scene; `still` is the picture of the last play frame (-1: none).
#include <cstdint>

#include "shell/adventure/screens/menu.h"

enum class TitleChoice { None, NewGame, Continue, Settings, Quit };
// The title menu: はじめる, つづきから (only selectable with a usable save),
// 設定, おわる, over a slowly moving view of the map.
TitleChoice RunTitleScreen(const MenuPresses& presses, int32_t& cursor);
// The cursor position of 設定 in the title menu.
int32_t TitleSettingsItem();
// Forgets what the title screen found out (the save, the map view), so the
// next title frame looks again.
void ResetTitleScreen();

enum class PauseChoice { None, Resume, Settings, Title, Quit };
// Resume, settings, back to the title, quit. Back resumes; the title and
// quitting are asked again (いいえ first), so no single key leaves the game.
PauseChoice RunPauseMenu(const MenuPresses& presses, int32_t& cursor, int still);
// Draws the pause menu without reading keys (the frame that opens it).
void DrawPauseScreen(int still, int32_t cursor);

// The settings menu; true when the player leaves it (back, or its last item).
// Its controls page opens over it (bindings_menu.h).
bool RunSettingsMenu(const MenuPresses& presses, int32_t& cursor, int still);
void ResetSettingsMenu();

constexpr float kFallSeconds = 1.5f;
// The princess's fall over the last play frame, `seconds` into it.
void DrawFall(int still, float seconds);

enum class GameOverChoice { None, Continue, Title };
// つづける (from the room's entry) or タイトルへ; keys are read only after a
// short wait, so a key still held from the play does not choose.
GameOverChoice RunGameOverScreen(const MenuPresses& presses, int32_t& cursor, int still, float seconds);
