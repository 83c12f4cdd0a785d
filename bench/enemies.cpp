// One frame of the enemy updates at their worst: 100 enemies of each kind
// on screen, 1000 arrows in flight and a shock field running. Nothing is
// presented.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "actors/enemies/enemies.h"
#include "actors/enemies/enemy_records.h"
#include "actors/party/party.h"
#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "field/stage.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "shell/arrows.h"
#include "shell/game_objects.h"

namespace {

int MakeSheet(int w, int h, uint16_t colour) {
  const int n = elDraw::CreateObject(w, h, 2);
  platform::Surface* s = ObjectTable[n].surface;
  int pitch = 0;
  uint16_t* rows = platform::Lock(*s, pitch);
  // Cells of `cell` pixels, each an opaque disc on a keyed background, so
  // about half of every sprite is transparent, as in the real sheets.
  const int cell = std::min({w, h, 48});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = x % cell - cell / 2, cy = y % cell - cell / 2;
      const bool inside = cx * cx + cy * cy < cell * cell * 16 / 100;
      rows[static_cast<size_t>(y) * (pitch / 2) + x] = inside ? colour : 0;
    }
  platform::Unlock(*s);
  return n;
}

void SetUpWorstCase() {
  platform::UseHeadlessWindow(true);
  platform::SetMessageBoxHook([](const std::string&, const std::string&) {});
  elDraw::Screen(800, 600, 1);
  // The game's own pictures from the program folder beside this one, or
  // stand-ins of the same sizes when they have not been built.
  platform::OverrideExecutableDir(platform::ExecutableDir() + "../bin/");
  auto load = [](const char* name, int w, int h, uint16_t colour) {
    const int n = elDraw::LoadObject(name, 2);
    return n != 0 ? n : MakeSheet(w, h, colour);
  };
  ObjShockField = load("BMP\\biribiri.bmp", 250, 250, 0x4321);
  ObjStrikeVertical = load("BMP\\g_a1.bmp", 48, 32, 0x0F0F);
  ObjStrikeHorizontal = load("BMP\\g_a2.bmp", 32, 48, 0x0F0F);
  ObjArrows = load("bmp\\Ya.bmp", 48, 12, 0x7777);
  ObjArcher = load("bmp\\atya.bmp", 240, 240, 0x1234);
  ObjBlocker = load("bmp\\tate1.bmp", 96, 240, 0x1234);
  elDraw::SetCornerColorKey();
  ObjStriker = load("bmp\\enemy00_00.bmp", 384, 240, 0x1234);
  ObjChaser = load("bmp\\enemy00_01.bmp", 384, 240, 0x1234);
  ResetEnemies();
  ResetArrows();
  CameraOrigin = {};
  FrameStep = 1.0f / 60.0f;
  std::srand(1);
  player = Player{};
  player.x = 380;
  player.y = 280;
  for (int k = 0; k < MemberCount; ++k) {
    partyMembers[k] = PartyMember{};
    partyMembers[k].x = 360.0f + 20 * k;
    partyMembers[k].y = 300;
    memberState[k] = Idle;
  }
  memberState[2] = Landed;
  partyMembers[2].powerLaunch = 1;
  for (int i = 0; i < kEnemyPoolSize; ++i) {
    const float x = 20.0f + (i % 10) * 72.0f, y = 20.0f + (i / 10) * 52.0f;
    SpawnStriker(i, x, y);
    SpawnChaser(i, x + 12, y + 6);
    SpawnArcher(i, x + 24, y + 12);
    SpawnBlocker(i, x + 36, y + 18);
  }
  for (int i = 0; i < kArrowCount; ++i) FireArrow(Arrows[i], 400.0, 300.0, (i * 7) % 360);
}

// state.range(0): 1 with member 2's shock field running (every striker in
// it draws the 250 x 250 field picture), 0 without.
void BM_EnemyFrame(benchmark::State& state) {
  SetUpWorstCase();
  if (state.range(0) == 0) memberState[2] = Idle;
  for (auto _ : state) {
    elDraw::ClearScreen();
    UpdateArchers();
    UpdateBlockers();
    UpdateArrows();
    UpdateStrikers();
    UpdateChasers();
    // Keep the cast alive and the arrows flying from frame to frame.
    state.PauseTiming();
    for (int i = 0; i < kArrowCount; ++i)
      if (!Arrows[i].active) FireArrow(Arrows[i], 400.0, 300.0, (i * 7) % 360);
    state.ResumeTiming();
  }
  elDraw::ReleaseAll();
}
BENCHMARK(BM_EnemyFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
