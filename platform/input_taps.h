#pragma once
// Presses shorter than a frame. Keys and buttons are sampled once a frame,
// so one pressed and released between two samples would never be seen.
// Each press is noted as it happens; when a frame begins, the presses noted
// since the previous frame count as held for that whole frame (its release
// is then seen by the next frame). Keys held across a sample are not
// affected.
#include <cstdint>

namespace platform {

// A key (virtual-key code) went down: from the window system's key events,
// or from the headless key table going from up to down.
void NoteKeyPressed(uint32_t vk);
// Whether vk went down between the previous frame's start and this one's.
bool KeyPressedBeforeThisFrame(uint32_t vk);

// Starts a frame's sample for keys and joystick buttons: the presses noted
// since the last call become this frame's, and new notes wait for the next.
// The library's main loop calls it once at the start of every frame.
void BeginInputFrame();

// Forgets every noted press (tests start from a fresh keyboard).
void ResetInputTapsForTesting();

}  // namespace platform
