#pragma once
// The recorded sessions of the adventure edition: a walk that runs out of
// life, sees the game over and continues into the next room, and a fight.
#include <string>

// Records OUT/adventure_*.session from the program folder's map; false when
// a script did not reach its aim (what each reached is printed).
bool RecordAdventureSessions(const std::string& programFolder, const std::string& out);
