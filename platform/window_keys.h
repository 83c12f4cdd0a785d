#pragma once
// The keys the window itself answers, before the library sees them: full
// screen on and off, and the screenshot.
#include "platform/window.h"

namespace platform {

enum class WindowKeyAction { None, ToggleFullscreen, Screenshot };

// Alt+Enter (Return as a system key) and F11 switch full screen, F12 saves a
// screenshot. A held key's repeats do nothing, so holding the key does not
// switch back and forth or fill a folder.
WindowKeyAction WindowKeyActionFor(const WindowEvent& event);

}  // namespace platform
