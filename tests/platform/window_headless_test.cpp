// The headless window: event queue order and bounds, key table, cursor and
// origin bookkeeping, and raise handling.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/window.h"

namespace {

using platform::WindowEvent;
using platform::WindowMessage;

// Drives the window without a display: tests put events in with PostEvent and take them out with
// PollEvent, and some events change the window's state at the moment they are taken. Queue, key
// table, cursor and counters belong to the process, so they are reset both before and after each
// test.
class HeadlessWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadlessWindow(true);
    platform::ResetWindowForTesting();
  }
  void TearDown() override { platform::ResetWindowForTesting(); }
};

// Fields that a test does not name stay 0, so comparing them later also shows that the queue adds
// nothing of its own.
WindowEvent Make(WindowMessage message, uint32_t vk = 0, int x = 0, int y = 0, int active = 0) {
  WindowEvent event;
  event.message = message;
  event.vk = vk;
  event.x = x;
  event.y = y;
  event.active = active;
  return event;
}

TEST_F(HeadlessWindowTest, OpensWithoutADisplay) {
  EXPECT_TRUE(platform::HasDisplay());
  EXPECT_EQ(platform::DisplayError(), "");
  EXPECT_FALSE(platform::HasMainWindow());
  platform::WindowSettings settings;
  settings.title = "ポコポコランナーズ！";
  ASSERT_TRUE(platform::CreateMainWindow(settings));
  EXPECT_TRUE(platform::HasMainWindow());
  WindowEvent event;
  EXPECT_FALSE(platform::PollEvent(event));  // headless posts nothing itself
  platform::DestroyMainWindow();
  EXPECT_FALSE(platform::HasMainWindow());
}

TEST_F(HeadlessWindowTest, EventsComeOutInOrderWithTheirFields) {
  const WindowEvent posted[] = {
      Make(WindowMessage::KeyDown, platform::vk::Left),
      Make(WindowMessage::SysKeyDown, platform::vk::F10),
      Make(WindowMessage::MouseMove, 0, 799, 599),
      Make(WindowMessage::ActivateApp, 0, 0, 0, 1),
      Make(WindowMessage::Close),
  };
  // All five are posted before the first is taken, so the queue has to hold them and keep their
  // order.
  for (const WindowEvent& event : posted) ASSERT_TRUE(platform::PostEvent(event));
  for (const WindowEvent& expected : posted) {
    WindowEvent event;
    ASSERT_TRUE(platform::PollEvent(event));
    EXPECT_EQ(event.message, expected.message);
    EXPECT_EQ(event.vk, expected.vk);
    EXPECT_EQ(event.x, expected.x);
    EXPECT_EQ(event.y, expected.y);
    EXPECT_EQ(event.active, expected.active);
  }
  WindowEvent event;
  EXPECT_FALSE(platform::PollEvent(event));
  // Should this call ever block on an empty queue, the test would hang here rather than fail.
  platform::WaitEvent();  // returns at once: nothing can arrive headless
}

TEST_F(HeadlessWindowTest, AFullQueueRefusesNewEventsAndKeepsTheOld) {
  int posted = 0;
  while (platform::PostEvent(Make(WindowMessage::KeyDown, static_cast<uint32_t>(posted)))) ++posted;
  // The loop ends at the first refusal, so this is the queue's capacity: codes 0 to 4095 went in
  // and 4096 was turned away.
  EXPECT_EQ(posted, 4096);
  WindowEvent event;
  // Each code equals its position, so a lost, overwritten or reordered event shows up at once. Had
  // the refused event replaced the oldest, the first code would not be 0.
  for (int i = 0; i < posted; ++i) {
    ASSERT_TRUE(platform::PollEvent(event));
    ASSERT_EQ(event.vk, static_cast<uint32_t>(i));
  }
  EXPECT_FALSE(platform::PollEvent(event));
  // Emptied, the ring takes events again across its wrap.
  EXPECT_TRUE(platform::PostEvent(Make(WindowMessage::KeyUp, 7)));
  ASSERT_TRUE(platform::PollEvent(event));
  EXPECT_EQ(event.vk, 7u);
}

TEST_F(HeadlessWindowTest, KeyStateIsWhatTheTestSets) {
  // The table starts empty after the reset, and setting one key must leave the others, such as V,
  // alone.
  EXPECT_FALSE(platform::IsKeyDown('C'));
  platform::SetKeyDownForTesting('C', true);
  platform::SetKeyDownForTesting(platform::vk::Escape, true);
  EXPECT_TRUE(platform::IsKeyDown('C'));
  EXPECT_TRUE(platform::IsKeyDown(platform::vk::Escape));
  EXPECT_FALSE(platform::IsKeyDown('V'));
  platform::SetKeyDownForTesting('C', false);
  EXPECT_FALSE(platform::IsKeyDown('C'));
  // Codes outside the key table are never held and never stored.
  platform::SetKeyDownForTesting(0x12345, true);
  // Setting a code outside the table must be ignored, not written past its end or folded onto
  // another key.
  EXPECT_FALSE(platform::IsKeyDown(0x12345));
}

TEST_F(HeadlessWindowTest, MoveSetsTheClientOriginWhenTaken) {
  // Starting from 1 shows that the call really writes both zeros.
  int x = 1, y = 1;
  platform::GetClientOrigin(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // Posting leaves the origin alone; PollEvent applies it while handing the event out. Code that
  // reads the origin thus sees it agree with the events handled so far. Negative coordinates are
  // kept as they are.
  platform::PostEvent(Make(WindowMessage::Move, 0, -120, 40));
  platform::GetClientOrigin(x, y);
  EXPECT_EQ(x, 0);  // not before the library takes the event
  WindowEvent event;
  ASSERT_TRUE(platform::PollEvent(event));
  platform::GetClientOrigin(x, y);
  EXPECT_EQ(x, -120);
  EXPECT_EQ(y, 40);
}

TEST_F(HeadlessWindowTest, CursorPositionVisibilityAndConfinementAreRecorded) {
  // Both coordinates lie outside an 800x600 picture and must come back unclamped.
  platform::SetCursorPositionForTesting(812, -3);
  int x = 0, y = 0;
  platform::GetCursorPosition(x, y);
  EXPECT_EQ(x, 812);
  EXPECT_EQ(y, -3);

  platform::ShowSystemCursor(false);
  platform::ShowSystemCursor(true);
  // Counts the calls, not the resulting state: hiding and then showing again makes 2.
  EXPECT_EQ(platform::CursorShowCallsForTesting(), 2);

  // Left without values on purpose of the check: while nothing is confined the function returns
  // false, and the four numbers are read only after it has returned true.
  int left, top, right, bottom;
  EXPECT_FALSE(platform::GetCursorConfinementForTesting(left, top, right, bottom));
  // The arguments are edges, not a size: 10 to 810 and 20 to 620 enclose 800x600.
  platform::ConfineCursor(true, 10, 20, 810, 620);
  ASSERT_TRUE(platform::GetCursorConfinementForTesting(left, top, right, bottom));
  EXPECT_EQ(left, 10);
  EXPECT_EQ(top, 20);
  EXPECT_EQ(right, 810);
  EXPECT_EQ(bottom, 620);
  // With false the confinement is lifted and the four zeros do not become a new rectangle.
  platform::ConfineCursor(false, 0, 0, 0, 0);
  EXPECT_FALSE(platform::GetCursorConfinementForTesting(left, top, right, bottom));
}

TEST_F(HeadlessWindowTest, TakingARaiseRaisesTheWindowAndPassesTheEventOn) {
  platform::PostEvent(Make(WindowMessage::Raise));
  // Posting alone raises nothing. The count moves when PollEvent takes the event, which the caller
  // still receives, so the window is raised even if the caller ignores that message.
  EXPECT_EQ(platform::RaiseCountForTesting(), 0);
  WindowEvent event;
  ASSERT_TRUE(platform::PollEvent(event));
  EXPECT_EQ(event.message, WindowMessage::Raise);
  EXPECT_EQ(platform::RaiseCountForTesting(), 1);
}

}  // namespace
