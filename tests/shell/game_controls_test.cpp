// The game's own table: every settings key its players' files hold is
// known (and nothing more), and the defaults are the game's.
#include "shell/game_controls.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/joystick.h"
#include "platform/key_actions.h"
#include "platform/key_bindings.h"
#include "platform/keys.h"
#include "platform/settings.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Declares the game's controls and then questions the platform tables they fill: which setting
// names are known, which keys and pad buttons each action has by default, and whether a text
// setting each listed name is read in silence. DeclareGameControls has to run first, since the
// later lookups depend on it. The tables and the settings text are process-wide, so the test ends
// by resetting both.
TEST(GameControls, TheGamesSettingsKeysAreKnownAndItsDefaultsAreTheGames) {
  DeclareGameControls();
  const char* keys[] = {"window-scale", "fullscreen", "scaling",   "record",    "soundfont", "volume",
                        "music-volume", "key-up",     "key-down",  "key-left",  "key-right", "key-swing",
                        "key-call",     "key-dash",   "pad-swing", "pad-call",  "pad-dash",  "edition"};
  for (const char* key : keys) EXPECT_TRUE(platform::IsKnownSettingKey(key)) << key;
  // Directions can be rebound on the keyboard but have no pad setting. The bare prefixes "key-"
  // and "pad-" show that a name must match in full.
  for (const char* key : {"pad-up", "pad-down", "pad-left", "pad-right", "key-jump", "key-", "pad-"}) {
    EXPECT_FALSE(platform::IsKnownSettingKey(key)) << key;
  }
  using namespace platform::vk;
  // One action's expected defaults: sampled is the key code that must map back to the action, keys
  // lists its bound keys in order, and buttons is a mask with one bit per pad button. Swing, for
  // example, has 'C' and the bit for PadSouth.
  struct Case {
    int action;
    uint32_t sampled;
    std::vector<uint32_t> keys;
    uint32_t buttons;
  } cases[] = {
      {ActionUp, Up, {Up, 'W'}, 0},           {ActionDown, Down, {Down, 'S'}, 0},
      {ActionLeft, Left, {Left, 'A'}, 0},     {ActionRight, Right, {Right, 'D'}, 0},
      {ActionSwing, 'C', {'C'}, 1u << platform::PadSouth}, {ActionCall, 'V', {'V'}, 1u << platform::PadEast},
      {ActionDash, 'B', {'B'}, 1u << platform::PadWest},
  };
  // Empty text leaves each binding at its default, which is what the cases describe.
  platform::UseSettingsTextForTesting("");
  ASSERT_EQ(platform::KeyActions().size(), static_cast<size_t>(ActionCount));
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ActionOfKey(c.sampled), c.action);
    EXPECT_EQ(platform::BoundKeys(c.action), c.keys) << c.action;
    EXPECT_EQ(platform::BoundPadButtons(c.action), c.buttons) << c.action;
  }

  // A file setting every one of them reads without a report.
  std::string file;
  for (const char* key : keys) file += std::string(key) + " = x\n";
  platform::UseSettingsTextForTesting(file);
  CaptureStderr();
  // "x" is no volume, yet it comes back as written: this loop tests that the names are accepted,
  // not that the values make sense.
  for (const char* key : keys) EXPECT_EQ(platform::Setting(key), "x") << key;
  EXPECT_EQ(GetCapturedStderr(), "");
  platform::UseSettingsTextForTesting(std::nullopt);
  platform::ResetKeyActionsForTesting();
}

}  // namespace
