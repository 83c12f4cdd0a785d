#pragma once
// Everything the adventure edition changes in the game's own rules, in one
// place. The play itself is the classic game's: the same updates run in the
// same order (UpdatePlayScene). On top of it the adventure edition
//
//  - turns off the debug readouts the updates print (member states, move
//    labels, "hit" notices) and the life counter: its HUD shows them;
//  - gives the party a grace of kGraceSeconds after a blow that cost a
//    life, in which no blow lands (the classic game only shields whoever
//    was hit, so three members struck in a row cost three lives at once),
//    and the princess blinks through it whoever took the blow;
//  - ends the play when the life runs out (it can go to 0 or below in the
//    classic game and nothing happens): the princess falls, the game-over
//    screen follows, and the player continues from the room's entry with
//    full life and the party gathered, or goes back to the title;
//  - collects the game's events (GameEvent) frame by frame, for the sound
//    effects (sound_effects.h) and the controls' hints;
//  - draws its HUD (hud.h) and the first-room aids (first_room_aids.h: the
//    controls until used, the swing's reach when a member stands in it)
//    over the play, and plays music by screen and room (music.h);
//  - reads Escape (and the controller's Start) as the pause key instead of
//    quitting the program at once;
//  - after the classic entrance, the dragon fights (dragon_fight.h), and
//    the fight's fire can cost the party its life too.
#include <cstdint>

#include "shell/edition_hooks.h"

constexpr float kGraceSeconds = 1.0f;

// Installs the hooks above (and the Escape rule) for the whole run.
void InstallAdventureRules();

// The grace: seconds left, started by a blow that cost a life, counted
// down once per play frame.
float GraceLeft();
void CountDownGrace();
void ClearGrace();

// The party's life has run out: time for the fall and the game-over screen.
bool LifeRunOut();

// Events announced since the last BeginEventFrame, one count per kind.
void BeginEventFrame();
int32_t EventCount(GameEvent event);

// The dragon's update in this edition: the classic entrance, then the fight.
void UpdateAdventureDragon();
