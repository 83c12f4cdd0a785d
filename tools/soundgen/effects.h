#pragma once
// The game's sound effects, each synthesised from its own recipe: 16-bit
// mono, short, starting and ending at silence, their peaks at about -6 dBFS
// (the menu's and the densest party sounds' at -9) so that several can play
// at once. The table lists them by file name (under sound/).
#include "wav_file.h"

namespace soundgen {

// The princess and her party (effects_party.cpp).
Pcm Swing();       // a whoosh, 0.28 s
Pcm Launch();      // a springy zip upwards, 0.4 s
Pcm MemberHit();   // a punchy thud, 0.3 s
Pcm Hurt();        // a falling yelp with a crunch, 0.4 s
Pcm Call();        // a three-note call, 0.55 s
// The rooms and what is found in them (effects_world.cpp).
Pcm EnemyDefeat();  // a pop and a rising sparkle, 0.65 s
Pcm Item();         // a bell chime, 0.7 s
Pcm RoomChange();   // a soft swoosh and step, 0.45 s
Pcm Arrow();        // a bowstring twang and the flight, 0.45 s
// The menus (effects_menu.cpp).
Pcm MenuMove();    // a tick, 0.06 s
Pcm MenuSelect();  // two rising notes, 0.22 s
Pcm MenuBack();    // two falling notes, 0.18 s
Pcm Pause();       // a soft two-bell chime, 0.45 s
// The dragon's voice and body (effects_dragon.cpp).
Pcm DragonRoar();  // a deep growl, 1.5 s
Pcm WingBeat();    // a heavy flap, 0.5 s
Pcm DragonHurt();  // a shriek, 0.8 s
Pcm DragonFall();  // a heavy crash and debris, 1.7 s
Pcm Tell();        // a rising warning shimmer, 0.55 s
// Fire, wind and armour (effects_fire.cpp).
Pcm Flame();       // a roaring breath of fire, 1.5 s
Pcm Fireball();    // a fireball thrown, 0.6 s
Pcm Explosion();   // a fireball landing, 1.1 s
Pcm Gust();        // a wind gust, 1.1 s
Pcm Blocked();     // a metallic clink, 0.45 s
Pcm Spark();       // a crackle of sparks, 0.3 s

struct NamedEffect {
  const char* file;
  Pcm (*make)();
};

inline constexpr NamedEffect kEffects[] = {
    {"se_swing.wav", Swing},           {"se_launch.wav", Launch},
    {"se_member_hit.wav", MemberHit},  {"se_enemy_defeat.wav", EnemyDefeat},
    {"se_item.wav", Item},             {"se_hurt.wav", Hurt},
    {"se_call.wav", Call},             {"se_room_change.wav", RoomChange},
    {"se_arrow.wav", Arrow},           {"se_dragon_roar.wav", DragonRoar},
    {"se_wing_beat.wav", WingBeat},    {"se_menu_move.wav", MenuMove},
    {"se_menu_select.wav", MenuSelect}, {"se_menu_back.wav", MenuBack},
    {"se_pause.wav", Pause},           {"se_blocked.wav", Blocked},
    {"se_spark.wav", Spark},           {"se_flame.wav", Flame},
    {"se_fireball.wav", Fireball},     {"se_explosion.wav", Explosion},
    {"se_dragon_hurt.wav", DragonHurt}, {"se_dragon_fall.wav", DragonFall},
    {"se_gust.wav", Gust},             {"se_tell.wav", Tell},
};

}  // namespace soundgen
