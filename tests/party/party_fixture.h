#pragma once
// A clean princess, party and collision layer for each test, with the keys
// read from the headless window's key state.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "actors/enemies/enemies.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "el/system/el_system.h"
#include "field/stage.h"
#include "platform/keys.h"
#include "platform/window.h"

class PartyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadlessWindow(true);
    ReleaseAllKeys();
    FrameStep = 1.0f / 60.0f;
    CameraOrigin = CameraPoint{};
    std::memset(CollisionMap, 0, sizeof(CollisionMap));
    ResetEnemies();
    ResetParty();
    for (int k = 0; k < MemberCount; ++k) memberSlot[k] = -1;
    SpawnPlayer(300.0f, 200.0f);
  }
  void TearDown() override {
    ReleaseAllKeys();
    ResetEnemies();
  }

  static void ReleaseAllKeys() {
    for (uint32_t vk : kGameKeys) platform::SetKeyDownForTesting(vk, false);
  }
  static void Hold(std::initializer_list<uint32_t> keys) {
    for (uint32_t vk : keys) platform::SetKeyDownForTesting(vk, true);
  }
  static void Release(std::initializer_list<uint32_t> keys) {
    for (uint32_t vk : keys) platform::SetKeyDownForTesting(vk, false);
  }
  static void RunPlayer(int frames) {
    for (int i = 0; i < frames; ++i) UpdatePlayer();
  }
  static void RunParty(int frames) {
    for (int i = 0; i < frames; ++i) UpdateParty();
  }

  // Marks the collision cell under a world pixel solid.
  static void Wall(int worldX, int worldY) { CollisionMap[worldY / 8][worldX / 8] = 1; }
  // A solid rectangle of cells, in cell coordinates.
  static void WallCells(int column0, int row0, int column1, int row1) {
    for (int r = row0; r <= row1; ++r)
      for (int c = column0; c <= column1; ++c) CollisionMap[r][c] = 1;
  }

  // Places member k (in the given state) with its centre at (cx, cy).
  static void PlaceMember(int k, int32_t state, float cx, float cy) {
    partyMembers[k].x = cx - 28.0f;
    partyMembers[k].y = cy - 28.0f;
    partyMembers[k].knockPhase = 2;
    memberState[k] = state;
  }
  static float PlayerCentreX() { return player.x + 48.0f; }
  static float PlayerCentreY() { return player.y + 48.0f; }
  static float MemberCentreX(int k) { return partyMembers[k].x + 28.0f; }
  static float MemberCentreY(int k) { return partyMembers[k].y + 28.0f; }

  static constexpr uint32_t kGameKeys[] = {platform::vk::Up,   platform::vk::Down, platform::vk::Left,
                                           platform::vk::Right, KeyDash,           KeySwing,
                                           KeyCall};
};
