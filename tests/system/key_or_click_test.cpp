// Waiting for one key or click from a list.
#include "platform/keys.h"
#include "tests/system/system_fixture.h"

namespace {

using KeyOrClickTest = SystemTest;
using platform::WindowMessage;

constexpr uint32_t kEnter = platform::vk::Return;

uint32_t Wait() { return elSystem::WaitKeyOrClick({kEnter, 1, 0}); }

TEST_F(KeyOrClickTest, AKeyHeldWhenTheWaitStartsCountsOnlyAfterItIsPressedAgain) {
  Send(WindowMessage::KeyDown, kEnter);
  EXPECT_EQ(Wait(), 0u);
  EXPECT_EQ(Wait(), 0u);
  Send(WindowMessage::KeyUp, kEnter);
  EXPECT_EQ(Wait(), 0u);  // the first release only frees the wait
  EXPECT_EQ(Wait(), 0u);
  Send(WindowMessage::KeyDown, kEnter);
  EXPECT_EQ(Wait(), 0u);  // pressed: reported at its release
  Send(WindowMessage::KeyUp, kEnter);
  EXPECT_EQ(Wait(), kEnter);
  EXPECT_EQ(elInputState.lastKeyPressed, 0u);
  EXPECT_EQ(Wait(), 0u);
}

TEST_F(KeyOrClickTest, ClicksCountAndOtherKeysAreIgnoredOrStartOver) {
  EXPECT_EQ(Wait(), 0u);
  Send(WindowMessage::KeyDown, 'Q');  // not in the list
  Send(WindowMessage::KeyUp, 'Q');
  EXPECT_EQ(Wait(), 0u);

  Send(WindowMessage::LButtonDown);
  EXPECT_EQ(Wait(), 0u);
  Send(WindowMessage::LButtonUp);
  EXPECT_EQ(Wait(), 1u);
  EXPECT_EQ(elInputState.lastButtonPressed, 0);

  // Enter chosen, then another key pressed before its release: the wait
  // starts over and Enter's release reports nothing.
  EXPECT_EQ(Wait(), 0u);
  Send(WindowMessage::KeyDown, kEnter);
  EXPECT_EQ(Wait(), 0u);
  Send(WindowMessage::KeyDown, 'Q');
  Send(WindowMessage::KeyUp, kEnter);
  EXPECT_EQ(Wait(), 0u);
  Send(WindowMessage::KeyUp, 'Q');
  EXPECT_EQ(Wait(), 0u);
}

}  // namespace
