// The default bindings, and the settings lines that change them: a list of
// key names ("key-swing = Z, Space") or controller button names
// ("pad-dash = y, rb").
#include "platform/key_bindings.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gamepad_keys.h"
#include "platform/joystick.h"
#include "platform/keys.h"
#include "platform/settings.h"

namespace platform {
namespace {

// Turns the settings lines for each action into the keyboard keys and controller buttons that play
// it, and answers whether a game key is held. The first question through CurrentKeyBindings runs
// ReadBindings, which asks the settings for each action's lines, parses them with ParseList and
// fills the rest from the defaults in kActions. The result stays in one shared object until
// ReloadKeyBindings builds it again. IsGameKeyDown maps a game key to its action, then tries the
// bound keys and last the controller. The name tables serve both directions, parsing a line and
// naming a code.
struct ActionInfo {
  const char* keySetting;
  const char* padSetting;  // nullptr: the controller's stick and d-pad play it
  uint32_t gameKey;
  std::vector<uint32_t> defaultKeys;
  uint32_t defaultPadButtons;
};

// Rows are indexed by action number, so their order must follow the Action constants. Each gameKey
// must also agree with the switch in ActionOfKey, which maps the other way.
const ActionInfo kActions[ActionCount] = {
    {"key-up", nullptr, vk::Up, {vk::Up, 'W'}, 0},
    {"key-down", nullptr, vk::Down, {vk::Down, 'S'}, 0},
    {"key-left", nullptr, vk::Left, {vk::Left, 'A'}, 0},
    {"key-right", nullptr, vk::Right, {vk::Right, 'D'}, 0},
    {"key-swing", "pad-swing", 'C', {'C'}, 1u << PadSouth},
    {"key-call", "pad-call", 'V', {'V'}, 1u << PadEast},
    {"key-dash", "pad-dash", 'B', {'B'}, 1u << PadWest},
};

// Where two names share a code, both are accepted in a line, but KeyName and PadButtonName return
// the first one listed: "enter" rather than "return", "lb" rather than "leftshoulder".
struct NamedCode {
  const char* name;
  uint32_t code;
};

// Keys beyond letters, digits and F1..F10. Escape is not offered: it ends
// the program whatever it is bound to.
constexpr NamedCode kKeyNames[] = {
    {"up", vk::Up},       {"down", vk::Down},   {"left", vk::Left},         {"right", vk::Right},
    {"space", vk::Space}, {"enter", vk::Return}, {"return", vk::Return},    {"tab", vk::Tab},
    {"shift", vk::Shift}, {"ctrl", vk::Control}, {"control", vk::Control}, {"alt", vk::Menu},
    {"backspace", vk::Back},
};

constexpr NamedCode kPadNames[] = {
    {"a", PadSouth},          {"b", PadEast},           {"x", PadWest},
    {"y", PadNorth},          {"back", PadBack},        {"start", PadStart},
    {"lb", PadLeftShoulder},  {"leftshoulder", PadLeftShoulder},
    {"rb", PadRightShoulder}, {"rightshoulder", PadRightShoulder},
    {"leftstick", PadLeftStick}, {"rightstick", PadRightStick},
};

// Meaningful only once bindingsRead is true; CurrentKeyBindings hands out a reference to this
// object, so a reload changes what earlier callers see.
KeyBindings bindings;
bool bindingsRead = false;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Expects a name already in lower case, as ParseList passes it. Letters go back to upper case
// because their key codes are the capital letters: "z" gives 'Z'.
std::optional<uint32_t> KeyFromName(const std::string& name) {
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    return static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  // A lone "f" was taken as the letter above. At most two digits remain here, so stoi cannot
  // overflow; "f10" gives vk::F1 + 9, while "f0" falls through and ends as unknown.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    const std::string digits = name.substr(1);
    if (digits.find_first_not_of("0123456789") == std::string::npos) {
      const int number = std::stoi(digits);
      // F11 and F12 belong to the window (full screen, screenshot).
      if (number >= 1 && number <= 10) return vk::F1 + static_cast<uint32_t>(number - 1);
    }
  }
  for (const NamedCode& key : kKeyNames) {
    if (name == key.name) return key.code;
  }
  return std::nullopt;
}

std::optional<uint32_t> PadButtonFromName(const std::string& name) {
  for (const NamedCode& button : kPadNames) {
    if (name == button.name) return button.code;
  }
  return std::nullopt;
}

// The names of a value, split at commas and blanks, without the unknown
// ones (which are reported); nothing when no name is usable.
template <typename Lookup>
std::optional<std::vector<uint32_t>> ParseList(const char* key, const std::string& value, Lookup lookup) {
  std::vector<uint32_t> codes;
  size_t i = 0;
  const std::string lower = Lower(value);
  // A name that is no key or button is reported and passed over; the
  // line's other names still play.
  std::string unusable;
  while (i < lower.size()) {
    const size_t end = lower.find_first_of(", \t", i);
    const std::string name = lower.substr(i, end == std::string::npos ? std::string::npos : end - i);
    // Steps over one separator only, so "z, space" yields an empty name between the comma and the
    // blank, which the next line drops.
    i = end == std::string::npos ? lower.size() : end + 1;
    if (name.empty()) continue;
    const std::optional<uint32_t> code = lookup(name);
    if (!code) {
      unusable += (unusable.empty() ? "'" : ", '") + name + "'";
      continue;
    }
    codes.push_back(*code);
  }
  const std::string names = "names " + unusable + ", which this setting does not take as a key or button";
  // An empty or wholly unknown list returns nothing, which makes the caller keep the defaults;
  // with at least one good name the line still counts as set.
  if (codes.empty()) {
    ReportBadSetting(key, unusable.empty() ? std::string("names no key or button") : names);
    return std::nullopt;
  }
  if (!unusable.empty()) ReportSettingProblem(key, names + "; its other keys hold");
  return codes;
}

void ReadBindings() {
  bindings = KeyBindings{};
  bool keySet[ActionCount] = {};
  bool padSet[ActionCount] = {};
  // Keys and buttons named in the settings play only what they are named
  // for: they are taken out of the other actions' defaults.
  std::vector<uint32_t> claimedKeys;
  uint32_t claimedButtons = 0;
  // All lines are read before any default is given out, since a later action's line may claim a
  // key that an earlier action has by default.
  for (int a = 0; a < ActionCount; ++a) {
    const ActionInfo& info = kActions[a];
    if (const std::optional<std::string> value = Setting(info.keySetting)) {
      if (auto keys = ParseList(info.keySetting, *value, KeyFromName)) {
        bindings.keys[a] = *keys;
        claimedKeys.insert(claimedKeys.end(), keys->begin(), keys->end());
        keySet[a] = true;
      }
    }
    if (info.padSetting == nullptr) continue;
    if (const std::optional<std::string> value = Setting(info.padSetting)) {
      if (auto buttons = ParseList(info.padSetting, *value, PadButtonFromName)) {
        // The lookup gives a button number, stored here as a bit; naming a button twice changes
        // nothing.
        for (uint32_t button : *buttons) bindings.padButtons[a] |= 1u << button;
        claimedButtons |= bindings.padButtons[a];
        padSet[a] = true;
      }
    }
  }
  for (int a = 0; a < ActionCount; ++a) {
    const ActionInfo& info = kActions[a];
    if (!keySet[a]) {
      for (uint32_t key : info.defaultKeys) {
        bool claimed = false;
        // With "key-swing = w", 'W' is claimed and the up action keeps only vk::Up. Claims trim
        // defaults alone: two lines naming the same key both keep it.
        for (uint32_t taken : claimedKeys) claimed = claimed || taken == key;
        if (!claimed) bindings.keys[a].push_back(key);
      }
    }
    // Actions played by the stick never set padSet and have no default buttons, so they end with 0
    // here.
    if (!padSet[a]) bindings.padButtons[a] = info.defaultPadButtons & ~claimedButtons;
  }
  bindingsRead = true;
}

}  // namespace

uint32_t ActionKey(int action) { return action >= 0 && action < ActionCount ? kActions[action].gameKey : 0; }

// Returns ActionCount, not a valid index, for a key no action samples. The parameter does not hide
// vk:: because a name before :: is never looked up as a variable.
int ActionOfKey(uint32_t vk) {
  switch (vk) {
    case vk::Up:
      return ActionUp;
    case vk::Down:
      return ActionDown;
    case vk::Left:
      return ActionLeft;
    case vk::Right:
      return ActionRight;
    case 'C':
      return ActionSwing;
    case 'V':
      return ActionCall;
    case 'B':
      return ActionDash;
    default:
      return ActionCount;
  }
}

const KeyBindings& CurrentKeyBindings() {
  if (!bindingsRead) ReadBindings();
  return bindings;
}

void ReloadKeyBindings() { ReadBindings(); }

// Null means either a number outside the table or a stick action asked for its pad setting, so
// callers must check before using it as a string.
const char* ActionSettingKey(int action, bool pad) {
  if (action < 0 || action >= ActionCount) return nullptr;
  return pad ? kActions[action].padSetting : kActions[action].keySetting;
}

// The inverse of KeyFromName: vk::F1 + 4 becomes "f5", and a code without a name gives an empty
// string.
std::string KeyName(uint32_t vk) {
  if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(vk - 'A' + 'a'));
  if (vk >= '0' && vk <= '9') return std::string(1, static_cast<char>(vk));
  if (vk >= vk::F1 && vk < vk::F1 + 10) return "f" + std::to_string(vk - vk::F1 + 1);
  for (const NamedCode& key : kKeyNames) {
    if (key.code == vk) return key.name;
  }
  return "";
}

// Takes the button's number, not its bit in padButtons.
std::string PadButtonName(uint32_t button) {
  for (const NamedCode& name : kPadNames) {
    if (name.code == button) return name.name;
  }
  return "";
}

// With "key-swing = z", asking for 'C' tests 'Z' and no longer 'C' itself. The controller is asked
// only when none of the bound keys is down.
bool IsGameKeyDown(uint32_t vk, bool (*physicalDown)(uint32_t vk)) {
  const int action = ActionOfKey(vk);
  if (action == ActionCount) return physicalDown(vk);
  for (uint32_t key : CurrentKeyBindings().keys[action]) {
    if (physicalDown(key)) return true;
  }
  return GamepadPlaysAction(action);
}

}  // namespace platform
