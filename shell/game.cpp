// Start-up of the play scene and its fixed per-frame sequence. Each update
// draws as it runs, so the order below is also the drawing order.
#include "shell/game.h"

#include "actors/enemies/enemies.h"
#include "actors/party/items.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"
#include "field/rooms.h"
#include "field/stage.h"
#include "shell/arrows.h"
#include "shell/game_objects.h"

// Set to 1 by TestBossEntrance and then kept, even if the party scatters or leaves the room;
// ResetGameRecords puts it back to 0.
int32_t BossActive = 0;

namespace {

constexpr int kPlacement = 2;

// A single member in any other state makes this false.
bool PartyRegrouped() {
  for (int k = 0; k < MemberCount; ++k) {
    if (memberState[k] != Regroup) return false;
  }
  return true;
}

// The boss wakes once the regrouped party stands in the boss room.
void TestBossEntrance() {
  if (InBossRoom() && PartyRegrouped()) BossActive = 1;
}

}  // namespace

// One stage value serves as both coordinates, so the boss room lies on the map's diagonal: a value
// of 2 means RoomX 2 and RoomY 2.
bool InBossRoom() { return StageData[2] == RoomX && StageData[2] == RoomY; }

// Resets the records of play only; the images loaded by GameInit stay, so a new run needs no
// second start-up.
void ResetGameRecords() {
  ResetField();
  ResetArrows();
  ResetItems();
  BossActive = 0;
  ResetParty();
  ResetEnemies();
  ResetDragonBoss();
}

void GameInit() {
  elDraw::Screen(800, 600, 1);

  // The order of loading matters: SetCornerColorKey below affects the sheets loaded after it, so
  // moving a load across that call changes its transparent colour.
  ObjEn = elDraw::LoadObject("BMP\\en.BMP", kPlacement);
  ObjEn1 = elDraw::LoadObject("BMP\\en1.BMP", kPlacement);
  ObjTiles = elDraw::LoadObject("BMP\\m_cp.bmp", kPlacement);
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      // Created at room size, not loaded from a file like the sheets around it.
      ObjRooms[column][row] = elDraw::CreateObject(kRoomWidth, kRoomHeight, kPlacement);
    }
  }
  ObjFrame = elDraw::LoadObject("BMP\\waku.BMP", kPlacement);
  ObjItems = elDraw::LoadObject("BMP\\item.bmp", kPlacement);
  ObjShockField = elDraw::LoadObject("BMP\\biribiri.bmp", kPlacement);
  ObjStrikeVertical = elDraw::LoadObject("BMP\\g_a1.bmp", kPlacement);
  ObjStrikeHorizontal = elDraw::LoadObject("BMP\\g_a2.bmp", kPlacement);
  ObjArrows = elDraw::LoadObject("bmp\\Ya.bmp", kPlacement);
  ObjArcher = elDraw::LoadObject("bmp\\atya.bmp", kPlacement);
  ObjBlocker = elDraw::LoadObject("bmp\\tate1.bmp", kPlacement);
  // The sheets from here on are keyed by their own top-left pixel.
  elDraw::SetCornerColorKey();
  ObjStriker = elDraw::LoadObject("bmp\\enemy00_00.bmp", kPlacement);
  ObjChaser = elDraw::LoadObject("bmp\\enemy00_01.bmp", kPlacement);
  ObjDragonHead = elDraw::LoadObject("bmp\\boss01\\dragon_head.bmp", kPlacement);
  ObjDragonWings = elDraw::LoadObject("bmp\\boss01\\dragon_haba00.bmp", kPlacement);
  ObjPrincess = elDraw::LoadObject("BMP\\princess.bmp", kPlacement);
  ObjMembers[0] = elDraw::LoadObject("BMP\\damenzu_00.bmp", kPlacement);
  ObjMembers[1] = elDraw::LoadObject("BMP\\damenzu_01.bmp", kPlacement);
  ObjMembers[2] = elDraw::LoadObject("BMP\\damenzu_02.bmp", kPlacement);
  ObjMemberEffect = elDraw::LoadObject("BMP\\damenzu_ef00.bmp", kPlacement);

  elSystem::SetFrameRate(75);
  CurrentScene = 1;
}

void UpdatePlayScene() {
  // Set before the updates because they scale movement by it, as UpdateArrow does. The step is
  // fixed, so speed follows the number of frames run and not the time they took.
  FrameStep = kGameStep;
  elDraw::ClearScreen();
  LoadStageData();
  UpdateRooms();

  // Enemies and arrows go before the party, the princess and the items, which are therefore drawn
  // over them.
  UpdateArchers();
  UpdateBlockers();
  UpdateArrows();
  UpdateStrikers();
  UpdateChasers();

  UpdateParty();
  UpdatePlayer();
  UpdateItems();

  // Tested after UpdateParty, so it sees this frame's member states, and GameFrame can run the
  // dragon in the same frame the boss wakes.
  TestBossEntrance();
}

void DrawPlayFrame() { elDraw::Draw(0, 0, ObjFrame, 0, 0, 800, 600); }

// The dragon is updated here and not in UpdatePlayScene, so another caller of that function has to
// run it itself. The frame picture is drawn after the dragon and the life count, so it lies over
// both, and Present must come last to show the finished picture.
void GameFrame() {
  UpdatePlayScene();
  if (BossActive == 1) UpdateDragonBoss();

  PrintText(400, 300, "%d", player.life);
  DrawPlayFrame();
  elDraw::Present();
}
