// One frame's drawing order as the screen shows it: items over the princess,
// the life counter over the play, and the screen frame over everything.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

constexpr uint16_t kPrincessColour = 0x001F;
constexpr uint16_t kItemColour = 0xF800;
constexpr uint16_t kFrameColour = 0x8410;
constexpr uint16_t kCornerKey = 0xFFFF;

using FrameOrder = SceneTest;

TEST_F(FrameOrder, LaterStepsDrawOverEarlierOnes) {
  // The princess sheet is keyed by its top-left pixel; every other pixel of
  // every cell is opaque.
  WritePicture("princess.bmp", 96 * 12, 96 * 8,
               [](int x, int y) { return x == 0 && y == 0 ? kCornerKey : kPrincessColour; });
  WritePicture("item.bmp", 96, 48, [](int, int) { return kItemColour; });
  // The screen frame: black (see-through) but for a square over the item and
  // one over the life counter.
  WritePicture("waku.BMP", 800, 600, [](int x, int y) {
    const bool overItem = x >= 380 && x < 390 && y >= 270 && y < 280;
    const bool overLife = x >= 400 && x < 404 && y >= 300 && y < 304;
    return overItem || overLife ? kFrameColour : uint16_t{0};
  });
  Write("stagedata.txt", "1 0 0 0");
  WriteSpawns({{{140, 30}, 1}});  // screen (328, 216), 96 x 96
  Start();
  // An item over her body, 48 x 48 at screen (360, 250): picked up in the
  // first frame, and still drawn in it.
  ItemDrops[0] = ItemDrop{1, 768 + 360, 250, 0};
  RunSceneFrames(1);
  ASSERT_EQ(player.x, 328.0f);
  ASSERT_EQ(player.y, 216.0f);
  EXPECT_EQ(player.life, 18 + 3);
  const platform::Surface* frame = SceneLastFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Pixel(*frame, 340, 230), kPrincessColour);
  EXPECT_EQ(Pixel(*frame, 365, 255), kItemColour);
  EXPECT_EQ(Pixel(*frame, 385, 275), kFrameColour);
  // The counter's box at (400, 300) covers her too, and the frame covers it.
  EXPECT_NE(Pixel(*frame, 406, 303), kPrincessColour);
  EXPECT_NE(Pixel(*frame, 406, 303), kFrameColour);
  EXPECT_EQ(Pixel(*frame, 401, 301), kFrameColour);
}

}  // namespace
