// The keys and controller buttons that play the game's keys, their
// defaults, and the settings lines that change them.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gamepad_keys.h"
#include "platform/input_taps.h"
#include "platform/joystick.h"
#include "platform/key_bindings.h"
#include "platform/key_actions.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "shell/game_controls.h"
#include "tests/platform/headless_input_fixture.h"

namespace {

using namespace platform;

class KeyBindingsTest : public HeadlessInputTest {
 protected:
  void SetUp() override {
    HeadlessInputTest::SetUp();
    DeclareGameControls();  // the game's actions, as it declares them at start-up
    Use("");
  }
  static void Use(const std::string& settings) {
    UseSettingsTextForTesting(settings);
    ReloadKeyBindings();
  }
  // The game keys held while exactly `physical` is down.
  static std::string HeldWith(uint32_t physical) {
    SetKeyDownForTesting(physical, true);
    std::string held = HeldGameKeys();
    SetKeyDownForTesting(physical, false);
    return held;
  }
  static std::string HeldGameKeys() {
    std::string held;
    const std::pair<uint32_t, char> keys[] = {{vk::Up, 'u'}, {vk::Down, 'd'}, {vk::Left, 'l'}, {vk::Right, 'r'},
                                              {'C', 'C'},    {'V', 'V'},      {'B', 'B'}};
    for (const auto& [key, letter] : keys) {
      if (IsKeyDown(key)) held.push_back(letter);
    }
    return held;
  }
};

TEST_F(KeyBindingsTest, ArrowsAndWasdWalkAndTheLettersPlayThemselves) {
  const std::pair<uint32_t, const char*> cases[] = {
      {vk::Up, "u"}, {'W', "u"}, {vk::Down, "d"}, {'S', "d"}, {vk::Left, "l"}, {'A', "l"}, {vk::Right, "r"},
      {'D', "r"},    {'C', "C"}, {'V', "V"},      {'B', "B"}, {'Z', ""},       {vk::Space, ""},
  };
  for (const auto& [physical, held] : cases) EXPECT_EQ(HeldWith(physical), held) << physical;
  // Keys the game does not sample are their own physical state.
  SetKeyDownForTesting('A', true);
  // 'A' plays Left, but it is not itself one of the game's keys, so asking for it gives its own
  // state.
  EXPECT_TRUE(IsKeyDown('A'));
  EXPECT_FALSE(IsKeyDown('Q'));
}

TEST_F(KeyBindingsTest, ARemappedKeyPlaysItsActionAndLeavesItsOldOne) {
  ::testing::internal::CaptureStderr();
  Use("key-swing = z, Space\nkey-up = W\nkey-dash = shift\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // Either key of the comma-separated list plays the action, and a lower-case z names the same key
  // as 'Z'.
  EXPECT_EQ(HeldWith('Z'), "C");
  EXPECT_EQ(HeldWith(vk::Space), "C");
  EXPECT_EQ(HeldWith('C'), "");  // C itself no longer swings
  EXPECT_EQ(HeldWith('W'), "u");
  EXPECT_EQ(HeldWith(vk::Up), "");
  EXPECT_EQ(HeldWith(vk::Shift), "B");
  EXPECT_EQ(HeldWith('S'), "d");  // untouched defaults hold

  // A key named for one action is taken out of another's defaults.
  Use("key-call = D\n");
  // D walks right by default. The exact match with "V" shows that it no longer does, while the
  // Right arrow keeps its default.
  EXPECT_EQ(HeldWith('D'), "V");
  EXPECT_EQ(HeldWith(vk::Right), "r");
}

TEST_F(KeyBindingsTest, UnusableLinesAreReportedOnceAndTheDefaultsHold) {
  ::testing::internal::CaptureStderr();
  // Each of the six lines fails in its own way: a key that may not be bound, an empty value, an
  // unknown action, a line without a setting, an unknown button name and another unusable key.
  Use("key-swing = Escape\nkey-call = \nkey-jump = X\nthis is no setting\npad-dash = triangle\nkey-dash = F12\n");
  EXPECT_EQ(HeldWith('C'), "C");
  EXPECT_EQ(HeldWith('V'), "V");
  EXPECT_EQ(HeldWith('X'), "");
  EXPECT_EQ(HeldWith('C'), "C");  // asked again: no second report
  const std::string errors = ::testing::internal::GetCapturedStderr();
  for (const char* word : {"key-swing", "key-jump", "line 4", "pad-dash", "key-dash"}) {
    EXPECT_NE(errors.find(word), std::string::npos) << word << " in:\n" << errors;
  }
  size_t lines = 0;
  for (char c : errors) lines += c == '\n' ? 1 : 0;
  // One report for each of the six bad lines, although the bindings were asked four times by then.
  EXPECT_EQ(lines, 6u) << errors;
  EXPECT_EQ(HeldWith('B'), "B");
}

TEST_F(KeyBindingsTest, AGameControllerWalksInEightDirectionsAndPlaysItsFaceButtons) {
  const int pad = PlugTestJoystick(true);
  struct Case {
    int32_t x, y;
    uint32_t buttons;
    const char* held;
  } cases[] = {
      {0, 0, 0, ""},
      {5000, -5000, 0, ""},          // resting off centre
      {30000, 0, 0, "r"},
      {28978, 7765, 0, "r"},         // 15 degrees below right
      {25980, 15000, 0, "dr"},       // 30 degrees: down-right
      {-21213, -21213, 0, "ul"},
      {0, 32767, 0, "d"},
      {0, 0, 1u << PadDpadUp | 1u << PadDpadLeft, "ul"},
      {0, 0, 1u << PadSouth, "C"},
      {0, 0, 1u << PadEast, "V"},
      {0, 0, 1u << PadWest, "B"},
      {0, 0, 1u << PadStart | 1u << PadBack | 1u << PadNorth, ""},
  };
  // Positive y points down, so {0, 32767} holds "d". A deflection of 5000 on both axes counts as
  // rest. The two slanted cases lie on either side of 22.5 degrees, where eight equal sectors
  // would divide: 15 degrees is still plain right, 30 degrees is already down-right.
  for (const Case& c : cases) {
    SetTestGamepad(pad, GamepadReading{c.x, c.y, c.buttons});
    EXPECT_EQ(HeldGameKeys(), c.held) << c.x << "," << c.y << " buttons " << c.buttons;
  }
  // Start and Back post nothing: they never end the game.
  WindowEvent event;
  EXPECT_FALSE(PollEvent(event));

  // Remapped buttons.
  Use("pad-swing = rb\npad-dash = a\n");
  SetTestGamepad(pad, GamepadReading{0, 0, 1u << PadRightShoulder});
  EXPECT_EQ(HeldGameKeys(), "C");
  // South swings by default. Naming it for the dash takes it away from the swing, so "B" comes
  // alone.
  SetTestGamepad(pad, GamepadReading{0, 0, 1u << PadSouth});
  EXPECT_EQ(HeldGameKeys(), "B");
}

TEST_F(KeyBindingsTest, ControllersComeAndGoAndOtherJoysticksPlayNothing) {
  const int stick = PlugTestJoystick(false);
  // Both axes at their far end and four buttons down would hold several keys on a game controller;
  // a plain joystick must hold none.
  SetTestJoystick(stick, JoystickReading{65535, 65535, 0xF});
  EXPECT_EQ(HeldGameKeys(), "");

  const int pad = PlugTestJoystick(true);
  SetTestGamepad(pad, GamepadReading{0, 0, 1u << PadSouth});
  EXPECT_EQ(HeldGameKeys(), "C");
  // Unplugged with the button still down: the key must come up, or the game would go on swinging.
  UnplugTestJoystick(pad);
  EXPECT_EQ(HeldGameKeys(), "");
  // A controller plugged in later takes over with no reload or reset in between.
  const int second = PlugTestJoystick(true);
  SetTestGamepad(second, GamepadReading{0, 0, 1u << PadEast});
  EXPECT_EQ(HeldGameKeys(), "V");
}

TEST_F(KeyBindingsTest, ALineWithAnUnknownNameKeepsItsOtherNames) {
  ::testing::internal::CaptureStderr();
  Use("key-swing = z, banana, space, kiwi\npad-call = y, triangle\n");
  EXPECT_EQ(HeldWith('Z'), "C");
  EXPECT_EQ(HeldWith(vk::Space), "C");
  EXPECT_EQ(HeldWith('C'), "");
  const int pad = PlugTestJoystick(true);
  SetTestGamepad(pad, GamepadReading{0, 0, 1u << PadNorth});
  EXPECT_EQ(HeldGameKeys(), "V");
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("line 1: setting 'key-swing' names 'banana', 'kiwi',"), std::string::npos) << errors;
  EXPECT_NE(errors.find("line 2: setting 'pad-call' names 'triangle',"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("default holds"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
}

TEST_F(KeyBindingsTest, KeysAndPadButtonsTappedBetweenFramesPlayForOneFrame) {
  const int pad = PlugTestJoystick(true);
  BeginInputFrame();
  // Each press and release happens between two frames: the next frame sees
  // it held in every question it asks, the one after sees it up.
  SetKeyDownForTesting('W', true);
  SetKeyDownForTesting('W', false);
  SetTestGamepad(pad, GamepadReading{0, 0, 1u << PadSouth});
  SetTestGamepad(pad, GamepadReading{0, 0, 0});
  EXPECT_EQ(HeldGameKeys(), "") << "a press plays from the frame after it";
  BeginInputFrame();
  EXPECT_EQ(HeldGameKeys(), "uC");
  EXPECT_EQ(HeldGameKeys(), "uC");
  BeginInputFrame();
  EXPECT_EQ(HeldGameKeys(), "");

  // A held key is untouched: down across frames, up from the frame after its
  // release, and a release and press again inside one frame keeps it held.
  SetKeyDownForTesting('D', true);
  BeginInputFrame();
  EXPECT_EQ(HeldGameKeys(), "r");
  SetKeyDownForTesting('D', false);
  SetKeyDownForTesting('D', true);
  BeginInputFrame();
  EXPECT_EQ(HeldGameKeys(), "r");
  SetKeyDownForTesting('D', false);
  BeginInputFrame();
  EXPECT_EQ(HeldGameKeys(), "");
}

}  // namespace
