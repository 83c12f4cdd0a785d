// A corner of the tree border in room (1, 1) where one step left used to
// set all four wall flags at once: the left probes crossed into the border
// while the right probes crossed into a tree one cell above the row she
// walked in, and no key could move her again.
#include <string>

#include "party_fixture.h"

namespace {

using platform::vk::Down;
using platform::vk::Left;
using platform::vk::Right;
using platform::vk::Up;

class PlayerBoxedIn : public PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    // The map's cells from row 84, column 94 ('#' solid).
    const char* rows[] = {
        "########....######",  //
        "########....##....",  //
        "########....##..##",  //
        "########........##",  //
        "########..........",  //
        "#########.........",  //
        "#########.........",  //
        "#########...##....",  //
    };
    for (int r = 0; r < 8; ++r) {
      const std::string row = rows[r];
      for (size_t c = 0; c < row.size(); ++c) CollisionMap[84 + r][94 + c] = row[c] == '#' ? 1 : 0;
    }
    CameraOrigin = CameraPoint{768.0f, 576.0f};
    player.inputLock = 0;
    player.controlMode = 1;
  }
  static bool BoxedIn() {
    const WallFlags f = PlayerWallFlags();
    return f.top && f.bottom && f.left && f.right;
  }
};

TEST_F(PlayerBoxedIn, TheStepThatWouldBoxHerInIsNotTaken) {
  // Where random play had her just before: the top and bottom probes touch
  // trees, left and right are open.
  player.x = 40.776f;
  player.y = 79.346f;
  ASSERT_FALSE(BoxedIn());
  for (const auto& keys : {std::initializer_list<uint32_t>{Up, Left}, {Left}, {Left, KeyDash}}) {
    SetUp();
    player.x = 40.776f;
    player.y = 79.346f;
    Hold(keys);
    RunPlayer(30);
    EXPECT_FALSE(BoxedIn()) << player.x << ", " << player.y;
    EXPECT_GE(player.x, 40.0f);  // she stops at the corner
    Release(keys);
  }
}

TEST_F(PlayerBoxedIn, WhereSheWasCaughtAStepThatOpensASideIsTaken) {
  struct Case {
    uint32_t key;
    bool walksOut;  // left and up lead further in; right and down open a side
  } cases[] = {{Left, false}, {Up, false}, {Right, true}, {Down, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SetUp();
    player.x = 39.597f;
    player.y = 79.346f;
    ASSERT_TRUE(BoxedIn());
    Hold({c.key});
    RunPlayer(20);
    Release({c.key});
    EXPECT_EQ(BoxedIn(), !c.walksOut);
    if (!c.walksOut) {
      EXPECT_FLOAT_EQ(player.x, 39.597f);
      EXPECT_FLOAT_EQ(player.y, 79.346f);
    }
  }
  // Out of the corner she walks on as before.
  EXPECT_FALSE(BoxedIn());
  Hold({Right});
  RunPlayer(11);
  Release({Right});
  const float x = player.x, y = player.y;
  Hold({Down});
  RunPlayer(7);
  EXPECT_FLOAT_EQ(player.x, x);
  EXPECT_NEAR(player.y - y, 6.0f * 100.0f / 60.0f, 0.01f);
}

}  // namespace
