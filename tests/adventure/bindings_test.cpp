// Binding a key from the controls page: the settings file gets the line the
// bindings read back, and the new key plays the action at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/joystick.h"
#include "platform/key_bindings.h"
#include "platform/keys.h"
#include "platform/program_identity.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "shell/adventure/adventure_settings.h"
#include "shell/adventure/screens/bindings_menu.h"
#include "shell/game_controls.h"

namespace {

namespace fs = std::filesystem;

class Bindings : public ::testing::Test {
 protected:
  // The order matters: the folder and the variable come first, then the file, then the reload that
  // takes the bindings from it.
  void SetUp() override {
    platform::SetProgramIdentity("pokopoko", "");  // as the game names itself at start-up
    DeclareGameControls();
    std::string pattern = (fs::temp_directory_path() / "poko-bind-XXXXXX").string();
    // mkdtemp fills in the X's inside the string itself, so the folder's name is known only after
    // this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    fs::create_directories(folder / "pokopoko");
    std::ofstream(folder / "pokopoko" / "settings.conf") << "# mine\nkey-swing = x   # my swing\nwindow-scale = 2\n";
    platform::UseSettingsTextForTesting(std::nullopt);
    platform::ReloadKeyBindings();
    platform::UseHeadlessWindow(true);
    EnableSettingsWrites(true);
  }
  void TearDown() override {
    // Writing is turned off and the variable dropped before the reloads, so that they no longer
    // look in this test's folder, which is removed last.
    EnableSettingsWrites(false);
    unsetenv("XDG_CONFIG_HOME");
    platform::ReloadSettings();
    platform::ReloadKeyBindings();
    fs::remove_all(folder);
  }
  std::string File() {
    std::ifstream in(folder / "pokopoko" / "settings.conf");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  fs::path folder;
};

TEST_F(Bindings, ABoundKeyIsSavedInPlaceAndPlaysTheActionAtOnce) {
  ASSERT_TRUE(BindAction(ActionSwing, 'Z', false));
  // The value changes and the gap before the remark shrinks from three blanks to two; the rest of
  // the file must stay as it was.
  EXPECT_EQ(File(), "# mine\nkey-swing = z  # my swing\nwindow-scale = 2\n");
  platform::SetKeyDownForTesting('Z', true);
  // C is the key the game asks about for a swing, whatever key is bound, so Z has to answer for
  // it.
  EXPECT_TRUE(platform::IsKeyDown('C'));
  platform::SetKeyDownForTesting('Z', false);
  platform::SetKeyDownForTesting('X', true);
  EXPECT_FALSE(platform::IsKeyDown('C')) << "the old key no longer swings";
  platform::SetKeyDownForTesting('X', false);

  ASSERT_TRUE(BindAction(ActionDash, platform::PadNorth, true));
  EXPECT_NE(File().find("pad-dash = y\n"), std::string::npos) << File();
  // A mask with one bit per button, so equality also shows that no other button is left on the
  // dash.
  EXPECT_EQ(platform::CurrentKeyBindings().padButtons[ActionDash], 1u << platform::PadNorth);
}

TEST_F(Bindings, WhatCannotBeNamedInTheFileIsRefusedAndTheFileKept) {
  // Compared at the end to show that a refused binding writes nothing at all.
  const std::string before = File();
  EXPECT_FALSE(BindAction(ActionSwing, platform::vk::F12, false));  // the window's screenshot key
  EXPECT_FALSE(BindAction(ActionSwing, platform::vk::Escape, false));
  EXPECT_FALSE(BindAction(ActionUp, platform::PadSouth, true));  // walking has no button setting
  EXPECT_EQ(File(), before);
}

}  // namespace
