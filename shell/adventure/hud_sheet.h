#pragma once
// Where each picture of the HUD sheet (BMP/hud.bmp, drawn by the art
// generator, corner-keyed) lies. The generator and the HUD both read this
// one layout, so the two cannot drift apart.
namespace hud_sheet {

struct Cell {
  int x, y, w, h;
};

constexpr const char* kFileName = "BMP\\hud.bmp";
constexpr int kWidth = 384;
constexpr int kHeight = 256;

// The life panel holds a row of hearts, kHeartStep apart from kHeartsLeft,
// and the life's number after them. It is as wide as the hearts of the
// chosen difficulty need: the picture is the widest, and a narrower panel
// is its left part closed by its last kLifePanelEnd columns.
constexpr int kMostHearts = 15;
constexpr int kHeartsLeft = 10, kHeartsTop = 9, kHeartStep = 18;
constexpr int kLifeNumberRoom = 58;  // the number's gap, the number and the rim
constexpr int kLifePanelEnd = 64;
constexpr int LifePanelWidth(int hearts) { return kHeartsLeft + hearts * kHeartStep + kLifeNumberRoom; }

// The three panels, each a rounded plate with a gold rim.
constexpr Cell kLifePanel{0, 0, LifePanelWidth(kMostHearts), 34};
constexpr Cell kPartyPanel{0, 34, 188, 66};
constexpr Cell kMapPanel{188, 34, 68, 66};

// In the party panel: the portrait frames, their pictures' place in them.
constexpr int kFrameLeft = 6, kFrameTop = 6, kFrameStep = 60, kFrameSize = 54;
constexpr int kPortraitInset = 5;  // the portrait sits this far inside the frame
// In the map panel: the nine room slots.
constexpr int kSlotLeft = 7, kSlotTop = 8, kSlotW = 16, kSlotH = 14, kSlotGap = 2;

// The life: hearts of 16 x 16 in the row below the panels.
constexpr int kIconRow = 100;
constexpr int kIcon = 16;
constexpr Cell kHeartFull{0, kIconRow, kIcon, kIcon};
constexpr Cell kHeartHalf{16, kIconRow, kIcon, kIcon};
constexpr Cell kHeartEmpty{32, kIconRow, kIcon, kIcon};
// A member's state: with the princess, flying, stunned, waiting to be called.
constexpr Cell kStateWith{48, kIconRow, kIcon, kIcon};
constexpr Cell kStateFlying{64, kIconRow, kIcon, kIcon};
constexpr Cell kStateStunned{80, kIconRow, kIcon, kIcon};
constexpr Cell kStateWaiting{96, kIconRow, kIcon, kIcon};
// The princess's marker on the map.
constexpr Cell kMapMarker{112, kIconRow, 12, 12};
// A plain pale gold tile, laid faintly over the swing's reach.
constexpr Cell kReachTint{128, kIconRow, kIcon, kIcon};

// The portraits, 44 x 44: the lance knight, the warrior, the mage, and a
// shadow for a member not met yet.
constexpr int kPortrait = 44;
constexpr int kPortraitRow = 116;
constexpr Cell PortraitCell(int index) { return {index * kPortrait, kPortraitRow, kPortrait, kPortrait}; }
constexpr int kUnknownPortrait = 3;

// The map's room pictures: not seen yet, a field room, a castle room.
constexpr int kRoomRow = 160;
constexpr Cell kRoomUnseen{0, kRoomRow, kSlotW, kSlotH};
constexpr Cell kRoomField{16, kRoomRow, kSlotW, kSlotH};
constexpr Cell kRoomCastle{32, kRoomRow, kSlotW, kSlotH};
// The frame drawn around the current room's slot.
constexpr Cell kRoomCurrent{48, kRoomRow, kSlotW + 4, kSlotH + 4};

}  // namespace hud_sheet
