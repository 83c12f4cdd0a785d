#pragma once
// The controls page of the settings: each action with the keys and the
// controller button that play it; choosing one waits for the next key (or
// button) pressed and binds it alone to the action, saved in the settings
// file as `key-<action>` or `pad-<action>`. Escape leaves the wait.
#include <cstdint>

#include "shell/adventure/screens/menu.h"

// True when the player leaves the page.
bool RunBindingsMenu(const MenuPresses& presses, int32_t& cursor, int still);
// Forgets a wait in progress.
void ResetBindingsMenu();

// Binds one key (or, with pad, one PadButton) alone to an action: written to
// the settings file when settings writes are on, and read back at once.
// False for a key or button that cannot be named in the file.
bool BindAction(int action, uint32_t code, bool pad);
