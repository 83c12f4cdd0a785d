#pragma once
// A headless screen with plain-coloured enemy sheets, the princess and her
// party at known screen positions, and every pool empty.
#include <gtest/gtest.h>

#include <cstdlib>

#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_records.h"
#include "actors/party/items.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "field/stage.h"
#include "platform/message_box.h"
#include "platform/pixels.h"
#include "platform/window.h"
#include "shell/arrows.h"
#include "shell/game_objects.h"

constexpr uint16_t kSheetColour = 0x1234;
constexpr uint16_t kFieldColour = 0x4321;

class EnemyTest : public ::testing::Test {
 public:
  void SetUp() override {
    platform::UseHeadlessWindow(true);
    platform::SetMessageBoxHook([](const std::string&, const std::string&) {});
    ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
    const int sheet = MakeSheet(48 * 8, 48 * 5, kSheetColour);
    ObjStriker = ObjChaser = ObjArcher = ObjBlocker = sheet;
    ObjShockField = MakeSheet(250, 250, kFieldColour);
    ObjStrikeVertical = ObjStrikeHorizontal = MakeSheet(48, 48, 0x0F0F);
    ResetEnemies();
    ResetItems();
    ResetArrows();
    ResetDragonBoss();
    CameraOrigin = {};
    FrameStep = 1.0f / 60.0f;
    std::srand(1);
    player = Player{};
    player.life = 18;
    player.x = 600;
    player.y = 500;
    for (int k = 0; k < MemberCount; ++k) {
      partyMembers[k] = PartyMember{};
      partyMembers[k].x = 700;
      partyMembers[k].y = 20;
      memberState[k] = Idle;
      memberSlot[k] = -1;
    }
    elDraw::ClearScreen();
  }

  void TearDown() override {
    elDraw::ReleaseAll();
    platform::SetMessageBoxHook(nullptr);
  }

  static int MakeSheet(int w, int h, uint16_t colour) {
    const int n = elDraw::CreateObject(w, h, 2);
    FillPicture(n, [colour](int, int) { return colour; });
    return n;
  }

  // Writes every pixel of a picture through a lock, as drawing code must.
  template <class PixelAt>
  static void FillPicture(int object, PixelAt pixelAt) {
    platform::Surface& s = *ObjectTable[object].surface;
    int pitch = 0;
    uint16_t* rows = platform::Lock(s, pitch);
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) rows[static_cast<size_t>(y) * (pitch / 2) + x] = pixelAt(x, y);
    platform::Unlock(s);
  }

  static uint16_t ScreenPixel(int x, int y) {
    const platform::Surface* back = elDraw::BackBuffer();
    return back->pixels[static_cast<size_t>(y) * (back->pitch / 2) + x];
  }

  // Runs one frame of the given update on a cleared back buffer.
  template <class Update>
  static void Frame(Update update) {
    elDraw::ClearScreen();
    update();
  }

  // Member 2 landed at screen (x, y): its shock field starts around there.
  static void LandMage(float x, float y) {
    memberState[2] = Landed;
    partyMembers[2].x = x;
    partyMembers[2].y = y;
  }

  // Puts every party member far away, standing, so only the princess counts.
  static void SendPartyAway() {
    for (int k = 0; k < MemberCount; ++k) {
      partyMembers[k].x = 2000;
      partyMembers[k].y = 2000;
    }
  }
};
