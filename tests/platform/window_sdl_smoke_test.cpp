// The SDL backend under SDL's dummy video driver, which needs no display:
// window, presentation, event polling and key state run end to end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/present.h"
#include "platform/window.h"

namespace {

TEST(SdlWindowSmokeTest, OpensPresentsAndClosesUnderTheDummyDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a real display from a test
  platform::UseHeadlessWindow(false);
  platform::ResetWindowForTesting();
  ASSERT_TRUE(platform::HasDisplay()) << platform::DisplayError();
  platform::WindowSettings settings;
  settings.title = "ポコポコランナーズ！";
  ASSERT_TRUE(platform::CreateMainWindow(settings)) << platform::DisplayError();
  ASSERT_TRUE(platform::OpenPresentation(800, 600));

  // The first event tells the library where the client area is.
  platform::WindowEvent event;
  ASSERT_TRUE(platform::PollEvent(event));
  EXPECT_EQ(event.message, platform::WindowMessage::Move);
  while (platform::PollEvent(event)) {
  }

  platform::Surface frame;
  frame.width = 800;
  frame.height = 600;
  frame.pitch = 1600;
  frame.pixels.assign(800 * 600, 0x1234);
  const int before = platform::PresentCountForTesting();
  EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::Ok);
  EXPECT_EQ(platform::Present(frame, true), platform::PresentResult::Ok);
  EXPECT_EQ(platform::PresentCountForTesting(), before + 2);
  platform::SimulatePresentationLoss();
  EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::Lost);
  EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::Ok);

  EXPECT_FALSE(platform::IsKeyDown('C'));
  platform::ShowSystemCursor(false);
  platform::ConfineCursor(true, 0, 0, 800, 600);
  platform::ConfineCursor(false, 0, 0, 0, 0);
  platform::ShowSystemCursor(true);
  platform::WindowEvent raise;
  raise.message = platform::WindowMessage::Raise;
  platform::PostEvent(raise);
  ASSERT_TRUE(platform::PollEvent(event));
  EXPECT_EQ(event.message, platform::WindowMessage::Raise);

  platform::DestroyMainWindow();
  EXPECT_FALSE(platform::HasMainWindow());
  EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::NoWindow);
  platform::UseHeadlessWindow(true);
}

}  // namespace
