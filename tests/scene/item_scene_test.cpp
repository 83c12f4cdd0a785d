// Items in the running game: drawn over the princess at their world position
// less the camera, still drawn in the frame they are picked up, and off the
// table from the next frame on.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

constexpr uint16_t kKind0Colour = 0x07E0;
constexpr uint16_t kKind1Colour = 0xF800;

class ItemScene : public SceneTest {
 protected:
  // A 96 x 48 sheet: kind 0 on the left, kind 1 on the right.
  void WriteItemSheet() {
    WritePicture("item.bmp", 96, 48, [](int x, int) { return x < 48 ? kKind0Colour : kKind1Colour; });
  }
};

TEST_F(ItemScene, PickedUpItemIsDrawnOnceMore) {
  WriteItemSheet();
  Write("stagedata.txt", "1 0 0 0");
  // The princess in room (1, 0), far from the map's edges.
  WriteSpawns({{{140, 30}, 1}});
  Start();
  RunSceneFrames(1);
  ASSERT_EQ(player.life, 18);
  const float x = player.x;
  const float y = player.y;

  // Kind 1 right on her centre; kind 0 well out of reach, 300 px to the right.
  ItemDrops[4] = ItemDrop{1, 768 + x + 24, y + 24, 1};
  ItemDrops[9] = ItemDrop{1, 768 + x + 300.5, y + 24, 0};
  RunSceneFrames(1);
  EXPECT_EQ(ItemDrops[4].active, 0);
  EXPECT_EQ(ItemDrops[9].active, 1);
  EXPECT_EQ(player.life, 18 + 5);
  const platform::Surface* frame = SceneLastFrame();
  ASSERT_NE(frame, nullptr);
  const int pickedX = static_cast<int>(x) + 24;
  const int pickedY = static_cast<int>(y) + 24;
  EXPECT_EQ(Pixel(*frame, pickedX + 10, pickedY + 10), kKind1Colour);
  // The far item's left edge sits at the truncated screen position.
  EXPECT_EQ(Pixel(*frame, static_cast<int>(x) + 300, pickedY + 10), kKind0Colour);
  EXPECT_EQ(Pixel(*frame, static_cast<int>(x) + 299, pickedY + 10), 0);

  RunSceneFrames(1);
  EXPECT_EQ(Pixel(*SceneLastFrame(), pickedX + 10, pickedY + 10), 0);
  EXPECT_EQ(Pixel(*SceneLastFrame(), static_cast<int>(x) + 300, pickedY + 10), kKind0Colour);
  EXPECT_EQ(player.life, 18 + 5);
}

}  // namespace
