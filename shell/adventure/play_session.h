#pragma once
// One adventure run as the menus see it: starting a new game or one from the
// saved game, noticing each room entered (where it is saved), and putting
// the party back at the room's entry after a game over.
#include <cstdint>
#include <string>

#include "shell/adventure/save_game.h"

// Where the run keeps its saved game; "" keeps none (tests and replays, so
// a replay never reads or replaces a player's save).
void SetSaveFolder(const std::string& folder);
const std::string& CurrentSaveFolder();

// The saved game, when there is a usable one. A damaged save is reported on
// standard error once per run and treated as missing; it is not replaced
// until a new game saves over it.
bool LoadUsableSave(SaveGame& save);

// Loads the stage and the map into fresh records (the data files are read
// here, from the current folder), without drawing a frame.
void PrepareField();
// A new game from the map's start; the start room counts as entered.
void StartNewGame();
// A game from a save: its room, entry point, life and visited rooms.
void StartSavedGame(const SaveGame& save);
// Once a play frame, after the updates: a room change that ended this frame
// enters the new room (marked visited, saved unless the life has run out).
void TrackRoomEntry();
// After a game over: back to the entry of the room last entered, with full
// life, the party gathered around the princess and no blow pending; the
// game is saved there.
void ContinueFromRoomEntry();

// The rooms visited so far, bit 3 * row + column, and the last room entry.
uint32_t VisitedRooms();
const SaveGame& LastRoomEntry();
