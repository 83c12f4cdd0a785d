#pragma once
// Operations the system layer's own files share and nobody else calls.
#include <cstdint>

namespace elSystem {

// Blink flag on, its first interval starting at now.
void ResetBlink(uint32_t now);

}  // namespace elSystem
