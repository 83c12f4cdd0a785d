#pragma once
// The adventure edition's start-up in the program (not in tests): after
// AdventureInit, the player's own save folder and settings file are used.
void AdventureProgramInit();
// A session played back in the window keeps no save and writes no settings.
void KeepNothingDuringPlayback();
