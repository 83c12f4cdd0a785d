#pragma once
// Recording the game as it is played: with the setting `record = FILE` (or
// POKOPOKO_RECORD=FILE in the environment, which wins), the seed and the
// game keys of every frame go to FILE, for pokoreplay to play again.
#include <string>

#include "shell/edition.h"

// The record's path: an absolute one as given, a relative one joined to
// startFolder (the folder the player started the game from, which the
// launchers pass on in POKOPOKO_START_DIR) or, without an absolute one, to
// the current folder.
std::string ResolveRecordPath(const std::string& given, const char* startFolder);

// Before GameInit: opens the record when one is asked for, seeds the random
// generator with the seed it writes, and says on standard error where the
// record goes. A file that cannot be written is reported once and the game
// plays unrecorded. The record names the edition and the frames below run
// that edition's scene.
void StartSessionRecording(Edition edition = Edition::Classic);
// One frame of the edition's scene, recorded when a record is open.
void RecordedGameFrame();
// After the main loop: writes the record's end and closes it.
void EndSessionRecording();
