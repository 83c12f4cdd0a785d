#pragma once
// Operations the system layer's own files share and nobody else calls.
#include <cstdint>

namespace elSystem {

// Blink flag on, its first interval starting at now.
void ResetBlink(uint32_t now);
// The key-or-click wait back at its start (state 0, nothing chosen).
void ResetKeyOrClickWait();

}  // namespace elSystem
