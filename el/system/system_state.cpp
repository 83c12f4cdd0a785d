// The system layer's shared state and its start-up values.
#include "el/system/el_system.h"
#include "el/system/system_internal.h"
#include "platform/clock.h"
#include "platform/message_box.h"

// Initialize puts the scene numbers and both shared records back to their defaults; StartProgram
// calls it before any other step.
int32_t CurrentScene = 0;
int32_t PendingScene = 0;
elInputStateRecord elInputState;
elWindowStateRecord elWindowState;

namespace elSystem {

void Initialize() {
  elInputState = elInputStateRecord{};
  // This overwrites haveMutex too, so it must run before CheckSingleInstance sets that flag, which
  // Shutdown tests before releasing the instance.
  elWindowState = elWindowStateRecord{};
  ResetFrameTime();
  ResetBlink(platform::Now());
  ResetKeyOrClickWait();
  CurrentScene = 0;
  PendingScene = 0;
  platform::SetMessageBoxIdle(&DeliverMusicEndDuringBox);
}

void SetActive(int32_t active) { elWindowState.appActive = active; }

}  // namespace elSystem
