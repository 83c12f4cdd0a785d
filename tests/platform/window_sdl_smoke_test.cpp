// The SDL backend under SDL's dummy video driver, which needs no display:
// window, presentation, event polling and key state run end to end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/present.h"
#include "platform/screenshot.h"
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

  // A screenshot asked for is the next frame shown, saved once; a frame
  // that is not shown does not take it.
  namespace fs = std::filesystem;
  const fs::path shots = fs::temp_directory_path() / ("poko_window_shots_" + std::to_string(getpid()));
  fs::remove_all(shots);
  platform::SetPicturesFolderForTesting(shots.string());
  platform::RequestScreenshot();
  platform::SimulatePresentationLoss();
  testing::internal::CaptureStdout();
  EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::Lost);
  EXPECT_FALSE(fs::exists(shots));
  EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::Ok);
  EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::Ok);
  const std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(fs::is_directory(shots));
  int saved = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(shots)) {
    ++saved;
    EXPECT_EQ(printed, entry.path().string() + "\n");
    EXPECT_GT(fs::file_size(entry.path()), 0u);
  }
  EXPECT_EQ(saved, 1);
  fs::remove_all(shots);
  platform::SetPicturesFolderForTesting("");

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
