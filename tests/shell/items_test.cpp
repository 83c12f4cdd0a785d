#include "actors/party/items.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>

#include "actors/party/player.h"
#include "field/stage.h"

namespace {

// The drop table written out: row 0 always kind 0; rows 1 and 2 give kind 0
// and kind 1 in columns 0 to 4; everything else nothing.
int32_t ExpectedKind(int row, int column) {
  if (row == 0) return 0;
  if (row == 1 && column < 5) return 0;
  if (row == 2 && column < 5) return 1;
  return -1;
}

class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetItems();
    player = Player{};
    CameraOrigin = {};
  }
  void TearDown() override {
    ResetItems();
    CameraOrigin = {};
  }
};

// A seed whose two draws land on an item (or on nothing, with want -1 < 0).
unsigned SeedFor(bool wantItem) {
  for (unsigned seed = 1;; ++seed) {
    std::srand(seed);
    const int row = std::rand() % 10;
    const int column = std::rand() % 10;
    if ((ExpectedKind(row, column) >= 0) == wantItem) return seed;
  }
}

TEST_F(ItemsTest, DropFollowsTheTableRowFirst) {
  int kinds[2] = {};
  int nothing = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::srand(seed);
    const int row = std::rand() % 10;
    const int column = std::rand() % 10;
    const int32_t want = ExpectedKind(row, column);

    ResetItems();
    std::srand(seed);
    const bool dropped = DropItem(1000.5, 2000.25);
    ASSERT_EQ(dropped, want >= 0) << seed;
    if (want < 0) {
      EXPECT_EQ(ItemDrops[0].active, 0);
      ++nothing;
      continue;
    }
    ++kinds[want];
    EXPECT_EQ(ItemDrops[0].active, 1);
    EXPECT_EQ(ItemDrops[0].kind, want);
    EXPECT_EQ(ItemDrops[0].worldX, 1000.5);
    EXPECT_EQ(ItemDrops[0].worldY, 2000.25);
  }
  // Both kinds and misses all occur over 400 seeds.
  EXPECT_GT(kinds[0], 0);
  EXPECT_GT(kinds[1], 0);
  EXPECT_GT(nothing, 0);
}

TEST_F(ItemsTest, DropTakesTheFirstFreeSlot) {
  ItemDrops[0].active = 1;
  ItemDrops[2].active = 1;
  std::srand(SeedFor(true));
  EXPECT_TRUE(DropItem(5, 6));
  EXPECT_EQ(ItemDrops[1].active, 1);
  EXPECT_EQ(ItemDrops[1].worldX, 5.0);
}

TEST_F(ItemsTest, FullTableReportsNoDrop) {
  for (ItemDrop& item : ItemDrops) item = ItemDrop{1, 1.0, 2.0, 0};
  std::srand(SeedFor(true));
  EXPECT_FALSE(DropItem(99, 99));
  for (const ItemDrop& item : ItemDrops) {
    EXPECT_EQ(item.worldX, 1.0);
    EXPECT_EQ(item.kind, 0);
  }
}

struct PickupCase {
  double centreDistanceX;  // item centre minus her centre, screen pixels
  int32_t kind;
  bool picked;
  int32_t lifeGain;
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const PickupCase& c, std::ostream* os) { *os << "kind " << c.kind << " at " << c.centreDistanceX; }

class ItemPickup : public ItemsTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(ItemPickup, WithinReachRaisesLife) {
  const PickupCase& c = GetParam();
  player.x = 200;
  player.y = 100;
  player.life = 10;
  // World position in room (1, 1); the item's centre is 24 px in.
  CameraOrigin = {768, 576};
  ItemDrops[7] = ItemDrop{1, 768 + 248 + c.centreDistanceX - 24, 576 + 148 - 24, c.kind};
  UpdateItems();
  EXPECT_EQ(ItemDrops[7].active, c.picked ? 0 : 1);
  EXPECT_EQ(player.life, 10 + c.lifeGain);
}

INSTANTIATE_TEST_SUITE_P(
    Reach, ItemPickup,
    ::testing::Values(PickupCase{0, 0, true, 3}, PickupCase{0, 1, true, 5},
                      PickupCase{71.9, 0, true, 3}, PickupCase{-71.9, 1, true, 5},
                      PickupCase{72, 0, false, 0}, PickupCase{-72, 0, false, 0},
                      PickupCase{500, 1, false, 0},
                      // An unknown kind is removed without changing life.
                      PickupCase{0, 2, true, 0}));

TEST_F(ItemsTest, EveryItemInReachIsPickedUpInOneFrame) {
  player.x = 0;
  player.y = 0;
  player.life = 1;
  ItemDrops[3] = ItemDrop{1, 0, 0, 0};     // centre (24, 24), 34 px from hers
  ItemDrops[50] = ItemDrop{1, 60, 40, 1};  // centre (84, 64)
  ItemDrops[90] = ItemDrop{1, 500, 0, 1};  // far away, stays
  UpdateItems();
  EXPECT_EQ(ItemDrops[3].active, 0);
  EXPECT_EQ(ItemDrops[50].active, 0);
  EXPECT_EQ(ItemDrops[90].active, 1);
  EXPECT_EQ(player.life, 1 + 3 + 5);
}

}  // namespace
