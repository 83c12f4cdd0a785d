#include "shell/adventure/hud.h"

void DrawAdventureHud() {}
