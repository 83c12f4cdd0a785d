#include "shell/adventure/hud.h"

#include <algorithm>
#include <cstdio>

#include "actors/party/party.h"
#include "actors/party/player.h"
#include "el/draw/el_draw.h"
#include "el/text/el_text.h"
#include "field/stage.h"
#include "shell/adventure/difficulty.h"
#include "shell/adventure/hud_sheet.h"
#include "shell/adventure/screens/menu.h"
#include "shell/adventure/play_session.h"
#include "shell/adventure/program_files.h"
#include "shell/adventure/room_kinds.h"
#include "shell/game.h"

namespace {

using hud_sheet::Cell;

// Where the three panels stand: the life at the top left, the map at the
// top right, the party at the bottom left, all over the border of the room.
constexpr int kLifeX = 24, kLifeY = 18;
constexpr int kMapX = 784 - 8 - hud_sheet::kMapPanel.w, kMapY = 18;
constexpr int kPartyX = 24, kPartyY = 588 - 6 - hud_sheet::kPartyPanel.h;

struct HudRecord {
  int sheet = -1;       // the HUD picture, -1 before it is loaded
  bool looked = false;  // the load was tried (a missing file is tried once)
  int frames = 0;       // HUD frames drawn, for the blinking marker
};
HudRecord hud;

bool SheetReady() {
  if (!hud.looked) {
    hud.looked = true;
    if (ProgramFileExists(hud_sheet::kFileName)) {
      hud.sheet = elDraw::LoadObject(hud_sheet::kFileName, 2);
      if (hud.sheet >= 0) elDraw::SetObjectCornerColorKey(hud.sheet);
    }
  }
  return hud.sheet >= 0;
}

void Put(int x, int y, const Cell& c) { elDraw::Draw(x, y, hud.sheet, c.x, c.y, c.x + c.w, c.y + c.h); }

// The life panel, `width` wide: the picture's left part, closed by its
// right end. The cut is an even number of columns from the picture's own
// end, so the plate's dithered face runs on unbroken.
void PutLifePanel(int x, int y, int width) {
  const Cell& panel = hud_sheet::kLifePanel;
  const int end = hud_sheet::kLifePanelEnd;
  Put(x, y, {panel.x, panel.y, width - end, panel.h});
  Put(x + width - end, y, {panel.x + panel.w - end, panel.y, end, panel.h});
}

void DrawLife() {
  const int slots = HeartSlotsFor(FullLifeFor(CurrentDifficulty()));
  const int width = hud_sheet::LifePanelWidth(slots);
  // In the dragon's hall the panel stands beside the map, clear of the
  // dragon's head at the top left.
  const int lifeX = BossActive == 1 ? kMapX - 8 - width : kLifeX;
  PutLifePanel(lifeX, kLifeY, width);
  const int full = FullHearts(player.life, slots);
  const bool half = HalfHeart(player.life, slots);
  const int heartsX = lifeX + hud_sheet::kHeartsLeft;
  for (int i = 0; i < slots; ++i) {
    const Cell& c = i < full ? hud_sheet::kHeartFull : (i == full && half) ? hud_sheet::kHeartHalf
                                                                          : hud_sheet::kHeartEmpty;
    Put(heartsX + i * hud_sheet::kHeartStep, kLifeY + hud_sheet::kHeartsTop, c);
  }
  char number[16];
  std::snprintf(number, sizeof number, "%d", static_cast<int>(std::max<int32_t>(player.life, 0)));
  DrawText(heartsX + slots * hud_sheet::kHeartStep + 4, kLifeY + 8, number, 16, TextRgb(255, 240, 190));
}

const Cell& StateIcon(MemberHudState state) {
  switch (state) {
    case MemberHudState::Flying:
      return hud_sheet::kStateFlying;
    case MemberHudState::Stunned:
      return hud_sheet::kStateStunned;
    case MemberHudState::Waiting:
      return hud_sheet::kStateWaiting;
    default:
      return hud_sheet::kStateWith;
  }
}

const char* StateLabel(MemberHudState state) {
  switch (state) {
    case MemberHudState::With:
      return "いっしょ";
    case MemberHudState::Flying:
      return "とんでる";
    case MemberHudState::Stunned:
      return "ふらふら";
    case MemberHudState::Waiting:
      return "よんでね";
    case MemberHudState::NotMet:
      break;
  }
  return "";
}

void DrawParty() {
  Put(kPartyX, kPartyY, hud_sheet::kPartyPanel);
  for (int k = 0; k < MemberCount; ++k) {
    const MemberHudState state = HudStateOf(k);
    const int frameX = kPartyX + hud_sheet::kFrameLeft + k * hud_sheet::kFrameStep;
    const int frameY = kPartyY + hud_sheet::kFrameTop;
    const int in = hud_sheet::kPortraitInset;
    const bool met = state != MemberHudState::NotMet;
    Put(frameX + in, frameY + in, hud_sheet::PortraitCell(met ? k : hud_sheet::kUnknownPortrait));
    if (!met) continue;
    // A member away from her (flying, dazed, left behind) is dimmed, and
    // the one waiting for the call pulses, so the eye finds who to fetch.
    if (state == MemberHudState::Stunned || (state == MemberHudState::Waiting && hud.frames / 20 % 2 == 0)) {
      elDraw::HalfFillRect(frameX + in, frameY + in, frameX + in + hud_sheet::kPortrait,
                           frameY + in + hud_sheet::kPortrait, 0);
    }
    const Cell& icon = StateIcon(state);
    Put(frameX + hud_sheet::kFrameSize - icon.w - 1, frameY - 3, icon);
    // The state's word on a dark band along the portrait's foot.
    const int bandTop = frameY + in + hud_sheet::kPortrait - 13;
    elDraw::HalfFillRect(frameX + in, bandTop, frameX + in + hud_sheet::kPortrait, bandTop + 13, 0);
    elDraw::HalfFillRect(frameX + in, bandTop, frameX + in + hud_sheet::kPortrait, bandTop + 13, 0);
    DrawText(frameX + in + 1, bandTop + 1, StateLabel(state), 11, TextRgb(255, 255, 255));
  }
}

void DrawMap() {
  Put(kMapX, kMapY, hud_sheet::kMapPanel);
  const uint32_t visited = VisitedRooms();
  for (int row = 0; row < kRoomsDown; ++row) {
    for (int column = 0; column < kRoomsAcross; ++column) {
      const int x = kMapX + hud_sheet::kSlotLeft + column * (hud_sheet::kSlotW + hud_sheet::kSlotGap);
      const int y = kMapY + hud_sheet::kSlotTop + row * (hud_sheet::kSlotH + hud_sheet::kSlotGap);
      const bool seen = visited & (1u << (row * kRoomsAcross + column));
      const Cell& room = !seen ? hud_sheet::kRoomUnseen
                         : KindOfRoom(column, row) == RoomKind::Castle ? hud_sheet::kRoomCastle
                                                                       : hud_sheet::kRoomField;
      Put(x, y, room);
      if (column == RoomX && row == RoomY) {
        Put(x - 2, y - 2, hud_sheet::kRoomCurrent);
        if (hud.frames / 30 % 2 == 0) Put(x + 2, y + 1, hud_sheet::kMapMarker);
      }
    }
  }
}

}  // namespace

MemberHudState HudStateOf(int member) {
  if (member < 0 || member >= MemberCount) return MemberHudState::NotMet;
  switch (memberState[member]) {
    case Absent:
      return MemberHudState::NotMet;
    case Flying:
      return MemberHudState::Flying;
    case Landed:
      return MemberHudState::Stunned;
    case Idle:
      return partyMembers[member].knockPhase < 2 ? MemberHudState::Stunned : MemberHudState::Waiting;
    default:
      return partyMembers[member].knockPhase < 2 ? MemberHudState::Stunned : MemberHudState::With;
  }
}

int HeartSlotsFor(int32_t fullLife) {
  return static_cast<int>(std::clamp<int64_t>((static_cast<int64_t>(fullLife) + 1) / 2, 1, hud_sheet::kMostHearts));
}

int FullHearts(int32_t life, int slots) { return std::clamp(life / 2, 0, std::max(slots, 0)); }

bool HalfHeart(int32_t life, int slots) { return life > 0 && life / 2 < slots && life % 2 == 1; }

void DrawAdventureHud() {
  ++hud.frames;
  if (!SheetReady()) {
    // Without its pictures the HUD still tells the life.
    char line[32];
    std::snprintf(line, sizeof line, "いのち %d", static_cast<int>(std::max<int32_t>(player.life, 0)));
    DrawText(kLifeX, kLifeY, line, 18, TextRgb(255, 240, 190));
    return;
  }
  DrawLife();
  DrawParty();
  DrawMap();
}

int HudSheetObject() { return SheetReady() ? hud.sheet : -1; }

void ResetAdventureHud() { hud = HudRecord{}; }
