// One running copy: a second start brings the first window to the front.
#include "el/system/el_system.h"
#include "platform/single_instance.h"

namespace elSystem {

bool CheckSingleInstance(const std::string& title) {
  std::string name = title + ":ElMutex";
  // When another copy holds the lock, the platform asks it to raise its
  // window.
  if (platform::AcquireInstance(name) == platform::InstanceStatus::AlreadyRunning) return false;
  elWindowState.haveMutex = 1;
  return true;
}

}  // namespace elSystem
