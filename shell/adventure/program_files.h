#pragma once
// Whether a file the edition may load (a picture, a sound, a song) is in the
// program folder, asked before loading it: the loaders put up an error box
// for a missing file, and the edition plays on without what is missing.
#include <string>

// `name` as the game spells it ("sound\se_swing.wav", "BMP\hud.bmp"),
// relative to the program folder; true when it names a regular file.
bool ProgramFileExists(const std::string& name);
