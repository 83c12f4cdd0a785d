#pragma once
// The game's songs, each composed in its own file from an arrangement, and
// the table main writes them from (file name under music/, composer).
#include <cstdint>
#include <vector>

namespace midigen {

std::vector<uint8_t> ComposeTitle();     // heroic and inviting, loops (66 s)
std::vector<uint8_t> ComposeField();     // bright outdoor walk, loops (71 s)
std::vector<uint8_t> ComposeCastle();    // tense minor stone halls, loops (73 s)
std::vector<uint8_t> ComposeDragon();    // urgent boss battle, loops (64 s)
std::vector<uint8_t> ComposeGameOver();  // a short lament played once (7 s)
std::vector<uint8_t> ComposeVictory();   // a fanfare, then a gentle credits theme (67 s)

struct SongFile {
  const char* name;
  std::vector<uint8_t> (*compose)();
  bool loops;
};

inline constexpr SongFile kSongFiles[] = {
    {"title.mid", ComposeTitle, true},      {"field.mid", ComposeField, true},
    {"castle.mid", ComposeCastle, true},    {"dragon.mid", ComposeDragon, true},
    {"game_over.mid", ComposeGameOver, false}, {"victory.mid", ComposeVictory, false},
};

}  // namespace midigen
