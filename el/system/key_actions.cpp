// The program's actions and settings keys, handed to the platform layer.
#include <string>
#include <vector>

#include "el/system/el_system.h"
#include "platform/key_actions.h"

namespace elSystem {

void SetKeyActions(const std::vector<elKeyAction>& actions) { platform::SetKeyActions(actions); }

void AddSettingKeys(std::initializer_list<const char*> keys) {
  std::vector<std::string> names;
  for (const char* key : keys) names.emplace_back(key ? key : "");
  platform::AddSettingKeys(names);
}

}  // namespace elSystem
