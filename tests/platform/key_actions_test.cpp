// A program's own actions and settings keys: without any, keys read as
// themselves and the settings file takes only the library's keys; with a
// table, its keys, buttons and settings lines play, and entries that could
// not work are left out and reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "el/system/el_system.h"
#include "platform/gamepad_keys.h"
#include "platform/joystick.h"
#include "platform/key_actions.h"
#include "platform/key_bindings.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "tests/platform/headless_input_fixture.h"

namespace {

using namespace platform;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class KeyActionsTest : public HeadlessInputTest {
 protected:
  void SetUp() override {
    HeadlessInputTest::SetUp();
    ResetKeyActionsForTesting();
  }
  // Whether `sampled` reads as held while exactly `physical` is down.
  static bool HeldWith(uint32_t physical, uint32_t sampled) {
    SetKeyDownForTesting(physical, true);
    const bool held = IsKeyDown(sampled);
    SetKeyDownForTesting(physical, false);
    return held;
  }
  // The settings reports for `text`, once every key in `keys` was asked for.
  static std::string ReportsFor(const std::string& text, std::initializer_list<const char*> keys) {
    UseSettingsTextForTesting(text);
    CaptureStderr();
    for (const char* key : keys) (void)Setting(key);
    ReloadKeyBindings();
    return GetCapturedStderr();
  }
};

TEST_F(KeyActionsTest, WithoutActionsEveryKeyIsItselfAndOnlyTheLibrarysSettingsAreKnown) {
  for (uint32_t key : {uint32_t{'W'}, uint32_t{'A'}, uint32_t{'C'}, vk::Up, vk::Space}) {
    EXPECT_TRUE(HeldWith(key, key)) << key;
  }
  EXPECT_FALSE(HeldWith('W', vk::Up));
  EXPECT_FALSE(HeldWith('D', vk::Right));
  // A controller presses nothing.
  const int pad = PlugTestJoystick(true);
  SetTestGamepad(pad, GamepadReading{0, -32000, 1u << PadSouth | 1u << PadDpadLeft});
  for (uint32_t key : {vk::Up, vk::Left, uint32_t{'C'}, uint32_t{'B'}}) EXPECT_FALSE(IsKeyDown(key)) << key;

  const std::string reports =
      ReportsFor("window-scale = 2\nfullscreen = off\nscaling = sharp\nvolume = 80\nmusic-volume = 50\n"
                 "key-swing = z\npad-dash = y\nrecord = a.session\nedition = classic\n",
                 {"window-scale", "key-swing", "record", "edition"});
  for (const char* unknown : {"line 6: unknown setting 'key-swing'", "line 7: unknown setting 'pad-dash'",
                              "line 8: unknown setting 'record'", "line 9: unknown setting 'edition'"}) {
    EXPECT_NE(reports.find(unknown), std::string::npos) << unknown << " in:\n" << reports;
  }
  EXPECT_EQ(reports.find("line 5"), std::string::npos) << reports;
  EXPECT_EQ(Setting("window-scale"), "2");
  EXPECT_EQ(Setting("key-swing"), std::nullopt);
  EXPECT_TRUE(HeldWith('C', 'C'));
  EXPECT_FALSE(HeldWith('Z', 'C'));
}

TEST_F(KeyActionsTest, AProgramsActionsPlayFromTheirKeysButtonsAndSettingsLines) {
  elSystem::SetKeyActions({
      {"jump", vk::Space, {vk::Space, 'K'}, 1u << PadSouth},
      {"climb", 'U', {'U'}, 0, elStick::Up},
  });
  elSystem::AddSettingKeys({"difficulty"});
  EXPECT_TRUE(HeldWith('K', vk::Space));
  EXPECT_TRUE(HeldWith('U', 'U'));
  EXPECT_FALSE(HeldWith('W', vk::Up));  // no one asked for W to be an arrow
  const int pad = PlugTestJoystick(true);
  SetTestGamepad(pad, GamepadReading{0, -30000, 1u << PadSouth});
  EXPECT_TRUE(IsKeyDown(vk::Space));
  EXPECT_TRUE(IsKeyDown('U'));
  EXPECT_FALSE(IsKeyDown(vk::Up));
  SetTestGamepad(pad, GamepadReading{});

  const std::string reports = ReportsFor("key-jump = x\npad-jump = y\nkey-climb = i\ndifficulty = hard\npad-climb = a\n",
                                         {"difficulty"});
  EXPECT_EQ(reports.find("line 4"), std::string::npos) << reports;
  EXPECT_NE(reports.find("line 5: unknown setting 'pad-climb'"), std::string::npos) << reports;
  EXPECT_EQ(Setting("difficulty"), "hard");
  EXPECT_TRUE(HeldWith('X', vk::Space));
  EXPECT_FALSE(HeldWith('K', vk::Space));
  EXPECT_TRUE(HeldWith('I', 'U'));
  EXPECT_EQ(ActionSettingKey(0, true), "pad-jump");
  EXPECT_EQ(ActionSettingKey(1, true), "");  // the stick plays it
  EXPECT_EQ(ActionSettingKey(2, false), "");
  SetTestGamepad(pad, GamepadReading{0, 0, 1u << PadNorth});
  EXPECT_TRUE(IsKeyDown(vk::Space));
}

TEST_F(KeyActionsTest, ActionsAndKeysThatCouldNotWorkAreLeftOutAndReported) {
  CaptureStderr();
  elSystem::SetKeyActions({
      {"fire", 'F', {'F', 'G'}},
      {"Fire", 'H', {'H'}},         // upper case: a settings line would never match it
      {"aim now", 'J', {'J'}},      // a blank: no settings line can name it
      {"fire", 'L', {'L'}},         // the name again
      {"shield", 'F', {'M'}},       // the key again
      {"nothing", 0, {'N'}},        // no key to sample
      {std::string(40, 'x'), 'P', {'P'}},
  });
  elSystem::AddSettingKeys({"", "with = sign", nullptr, "speed"});
  const std::string reports = GetCapturedStderr();
  EXPECT_EQ(KeyActions().size(), 1u);
  EXPECT_EQ(std::count(reports.begin(), reports.end(), '\n'), 9) << reports;
  for (const char* word : {"'Fire'", "'aim now'", "'fire'", "'shield'", "'nothing'", "'with = sign'"}) {
    EXPECT_NE(reports.find(word), std::string::npos) << word << " in:\n" << reports;
  }
  EXPECT_TRUE(HeldWith('G', 'F'));
  EXPECT_FALSE(HeldWith('M', 'F'));
  EXPECT_TRUE(HeldWith('M', 'M'));

  // Declaring the same table again reads nothing again: a bad line of the
  // file is reported once.
  EXPECT_NE(ReportsFor("speed = 3\ncolour = red\n", {"speed"}).find("'colour'"), std::string::npos);
  CaptureStderr();
  elSystem::SetKeyActions({{"fire", 'F', {'F', 'G'}}});
  elSystem::AddSettingKeys({"speed"});
  EXPECT_EQ(Setting("speed"), "3");
  EXPECT_EQ(GetCapturedStderr(), "");
}

}  // namespace
