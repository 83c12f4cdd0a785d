// The program's table of actions and its own settings keys.
#include "platform/key_actions.h"

#include <algorithm>

#include "platform/joystick.h"
#include "platform/key_bindings.h"
#include "platform/program_identity.h"
#include "platform/settings.h"

namespace platform {
namespace {

// Long enough for any word a settings line would use, short enough that a
// report quoting it stays one line.
constexpr size_t kMaxNameBytes = 32;

struct Table {
  std::vector<KeyAction> actions;
  std::vector<std::string> addedKeys;  // AddSettingKeys's
};

Table& State() {
  static Table table;
  return table;
}

// A name a settings line can carry as its key: no blanks, '=' or '#', and
// no case to get wrong.
bool UsableName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// A printable form of a name that was refused, for its report.
std::string Quoted(std::string_view name) {
  std::string shown = "'";
  for (char c : name.substr(0, kMaxNameBytes)) {
    const unsigned char u = static_cast<unsigned char>(c);
    shown.push_back(u < 0x20 || u >= 0x7f ? '?' : c);
  }
  return shown + (name.size() > kMaxNameBytes ? "...'" : "'");
}

bool Taken(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void SetKeyActions(const std::vector<KeyAction>& actions) {
  std::vector<KeyAction> kept;
  for (const KeyAction& action : actions) {
    const bool sameName =
        std::any_of(kept.begin(), kept.end(), [&](const KeyAction& a) { return a.name == action.name; });
    const bool sameKey =
        std::any_of(kept.begin(), kept.end(), [&](const KeyAction& a) { return a.key == action.key; });
    if (!UsableName(action.name) || action.key == 0 || sameName || sameKey) {
      Report("the action %s is left out: %s\n", Quoted(action.name).c_str(),
             !UsableName(action.name) ? "its name is not lower-case letters, digits and '-'"
             : action.key == 0        ? "it has no key"
             : sameName               ? "another action has its name"
                                      : "another action has its key");
      continue;
    }
    KeyAction usable = action;
    usable.defaultPadButtons &= (1u << PadButtonCount) - 1;
    if (usable.stick != StickDirection::None) usable.defaultPadButtons = 0;
    kept.push_back(usable);
  }
  // The same table again (a second start of the same program) changes
  // nothing, so lines already read are not read and reported again.
  Table& table = State();
  if (kept == table.actions) return;
  table.actions = kept;
  ReloadSettings();
  ForgetKeyBindings();
}

const std::vector<KeyAction>& KeyActions() { return State().actions; }

void AddSettingKeys(const std::vector<std::string>& keys) {
  Table& table = State();
  bool added = false;
  for (const std::string& key : keys) {
    if (!UsableName(key)) {
      Report("the setting %s is left out: its name is not lower-case letters, digits and '-'\n",
             Quoted(key).c_str());
      continue;
    }
    if (Taken(table.addedKeys, key)) continue;
    table.addedKeys.push_back(key);
    added = true;
  }
  if (added) ReloadSettings();
}

bool IsProgramSettingKey(std::string_view key) {
  const Table& table = State();
  if (Taken(table.addedKeys, key)) return true;
  const bool pad = key.starts_with("pad-");
  if (!pad && !key.starts_with("key-")) return false;
  const std::string_view name = key.substr(4);
  return std::any_of(table.actions.begin(), table.actions.end(), [&](const KeyAction& a) {
    return a.name == name && (!pad || a.stick == StickDirection::None);
  });
}

void ResetKeyActionsForTesting() {
  State() = Table{};
  ReloadSettings();
  ForgetKeyBindings();
}

}  // namespace platform
