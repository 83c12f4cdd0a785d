// The SDL window's size under SDL's dummy video driver (a 1024 x 768
// display): the starting scale that fits, and the resizable window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_sdl.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class SdlWindowSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a real display from a test
    platform::UseHeadlessWindow(false);
    platform::ResetWindowForTesting();
  }
  void TearDown() override {
    platform::DestroyMainWindow();
    platform::UseSettingsTextForTesting(std::nullopt);
    platform::UseHeadlessWindow(true);
    platform::ResetWindowForTesting();
  }
  // Opens the window with these settings lines and answers what it printed.
  std::string Open(const std::string& settingsText) {
    platform::UseSettingsTextForTesting(settingsText);
    platform::WindowSettings settings;
    settings.title = "size";
    CaptureStderr();
    EXPECT_TRUE(platform::CreateMainWindow(settings)) << platform::DisplayError();
    return GetCapturedStderr();
  }
  static void WindowSize(int& w, int& h) { SDL_GetWindowSize(platform::sdl::Window(), &w, &h); }
};

TEST_F(SdlWindowSizeTest, AScaleThatDoesNotFitTheScreenOpensTheLargestThatDoesAndSaysSo) {
  const std::string printed = Open("window-scale = 2\n");
  int w = 0, h = 0;
  WindowSize(w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(printed,
            "pokopoko: window-scale 2 makes the window 1600 x 1200, larger than the screen's 1024 x 768; "
            "it opens at 800 x 600\n");
}

TEST_F(SdlWindowSizeTest, AScaleThatFitsIsSilent) {
  EXPECT_EQ(Open("window-scale = 1\n"), "");
}

TEST_F(SdlWindowSizeTest, TheWindowIsResizableDownToThePicturesSize) {
  Open("");
  SDL_Window* window = platform::sdl::Window();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);
  int w = 0, h = 0;
  SDL_GetWindowMinimumSize(window, &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  SDL_SetWindowSize(window, 640, 480);
  WindowSize(w, h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  SDL_SetWindowSize(window, 1000, 750);
  WindowSize(w, h);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 750);
}

}  // namespace
