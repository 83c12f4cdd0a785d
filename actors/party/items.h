#pragma once
// Items that defeated enemies leave behind: a random drop into a table of 100
// slots, drawn every frame and picked up when the princess walks close.
#include <cstdint>

struct ItemDrop {
  int32_t active = 0;   // 1 while the slot holds an item
  double worldX = 0.0;  // world position of the 48 x 48 item's top-left corner
  double worldY = 0.0;
  int32_t kind = 0;     // 0 restores 3 life, 1 restores 5
};

constexpr int kItemSlots = 100;
extern ItemDrop ItemDrops[kItemSlots];

// Rolls the drop table at an enemy's world position. Returns true when an
// item was placed; false when the roll gave nothing or every slot was full.
bool DropItem(double worldX, double worldY);
// Draws every item and hands the ones within reach to the princess.
void UpdateItems();
// Empties the table.
void ResetItems();
