#pragma once
// The game's controls: the keys it samples (the arrows walk, C swings, V
// calls the party, B dashes while held), the keys and controller buttons
// that play them by default, and the settings keys the game reads itself.

// The game's actions, numbered as the library numbers them (their place in
// the table DeclareGameControls hands it).
enum GameAction : int { ActionUp, ActionDown, ActionLeft, ActionRight, ActionSwing, ActionCall, ActionDash, ActionCount };

// Hands the library the game's actions and its own settings keys (record,
// edition); called before the settings are first read.
void DeclareGameControls();
