/*
 * Owns the shared hook record and restores its default values.
 */
#include "shell/edition_hooks.h"

EditionHooks editionHooks;

void UseClassicHooks() { editionHooks = EditionHooks{}; }
