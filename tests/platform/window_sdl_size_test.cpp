// The SDL window's size under SDL's dummy video driver (a 1024 x 768
// display): the starting scale that fits, and the resizable window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/program_identity.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_sdl.h"
#include "tests/platform/dummy_window_fixture.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class SdlWindowSizeTest : public DummyWindowTest {
 protected:
  void SetUp() override {
    DummyWindowTest::SetUp();
    platform::SetProgramIdentity("pokopoko", "");  // the report lines start with its name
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

// A mouse position in a resized window is the picture's pixel under it,
// as in full screen; over the black borders it lies outside the picture.
TEST_F(SdlWindowSizeTest, TheMouseMapsToThePictureInAResizedWindow) {
  struct Case {
    const char* settings;
    int width, height;
    int windowX, windowY;
    int pictureX, pictureY;
  } cases[] = {
      {"", 1200, 900, 600, 450, 400, 300},    // sharp: one and a half times
      {"", 1200, 900, 1199, 899, 799, 599},
      {"", 1000, 600, 100, 0, 0, 0},          // black columns of 100 on each side
      {"", 1000, 600, 50, 10, -50, 10},
      {"scaling = integer\n", 1200, 900, 200, 150, 0, 0},  // 800 x 600 in the middle
      {"scaling = integer\n", 1700, 1300, 1649, 1249, 799, 599},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.settings) + std::to_string(c.width) + "x" + std::to_string(c.height));
    Open(c.settings);
    SDL_Window* window = platform::sdl::Window();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, c.width, c.height);
    platform::WindowEvent event;
    while (platform::PollEvent(event)) {
    }
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window);
    motion.motion.x = c.windowX;
    motion.motion.y = c.windowY;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    bool moved = false;
    while (platform::PollEvent(event)) {
      if (event.message != platform::WindowMessage::MouseMove) continue;
      moved = true;
      EXPECT_EQ(event.x, c.pictureX);
      EXPECT_EQ(event.y, c.pictureY);
    }
    EXPECT_TRUE(moved);
    platform::DestroyMainWindow();
  }
}

}  // namespace
