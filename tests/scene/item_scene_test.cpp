// Items in the running game: drawn over the princess at their world position
// less the camera, still drawn in the frame they are picked up, and off the
// table from the next frame on.
#include <gtest/gtest.h>

#include "platform/surface.h"
#include "scene_fixture.h"

namespace {

constexpr uint16_t kKind0Colour = 0x07E0;
constexpr uint16_t kKind1Colour = 0xF800;

class ItemScene : public SceneTest {
 protected:
  // A 96 x 48 sheet: kind 0 on the left, kind 1 on the right.
  void WriteItemSheet() {
    platform::Surface* sheet = platform::CreateSurface(96, 48);
    ASSERT_NE(sheet, nullptr);
    int pitch = 0;
    uint16_t* rows = platform::Lock(*sheet, pitch);
    ASSERT_NE(rows, nullptr);
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 96; ++x) rows[y * (pitch / 2) + x] = x < 48 ? kKind0Colour : kKind1Colour;
    }
    platform::Unlock(*sheet);
    std::filesystem::create_directories(folder_ / "pictures" / "BMP");
    ASSERT_TRUE(WriteSceneBmp(*sheet, (folder_ / "pictures" / "BMP" / "item.bmp").string()));
    platform::ReleaseSurface(sheet);
  }
  static uint16_t Pixel(const platform::Surface& s, int x, int y) { return s.pixels[y * (s.pitch / 2) + x]; }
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
