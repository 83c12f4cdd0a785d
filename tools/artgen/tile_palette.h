/*
 * Gives the tile painters their colours as compile-time constants, plus one helper that blends two
 * of them. Being constexpr, they can fill the painters' file-level colour tables without depending
 * on the order in which source files are initialised. Several painters share one constant, so a
 * change made for one material can show on another. Further shades are blended from these with Mix
 * rather than listed here.
 */
#pragma once
// The colours of the tile sheet: a bright, saturated palette with a few
// steps per material (outline, shadow, base, light, highlight). No colour is
// near black, since the sheet is drawn with black as the transparent key.
#include "canvas.h"

namespace art::tile::pal {

// Grass and plants.
inline constexpr Rgb kGrassShadow{48, 120, 56};
// Also the fill of tall grass, whose own dark specks then come from kGrassShadow; keep the two
// apart or those specks vanish.
inline constexpr Rgb kGrassDark{64, 144, 56};
inline constexpr Rgb kGrass{96, 176, 64};
inline constexpr Rgb kGrassLight{136, 200, 80};
inline constexpr Rgb kGrassHigh{176, 224, 104};
inline constexpr Rgb kForestFloorDark{40, 96, 56};
inline constexpr Rgb kForestFloor{56, 120, 64};
inline constexpr Rgb kForestFloorLight{80, 144, 72};
// Also the tint PaintForest mixes into the ground under the last row of crowns.
inline constexpr Rgb kLeafOutline{24, 72, 48};
inline constexpr Rgb kLeafDark{32, 104, 56};
inline constexpr Rgb kLeaf{48, 136, 64};
inline constexpr Rgb kLeafLight{80, 168, 72};
inline constexpr Rgb kLeafHigh{136, 208, 96};
inline constexpr Rgb kPineDark{24, 88, 80};
inline constexpr Rgb kPine{32, 120, 96};
inline constexpr Rgb kPineLight{64, 152, 112};
inline constexpr Rgb kBark{128, 80, 48};
inline constexpr Rgb kBarkDark{88, 56, 40};
inline constexpr Rgb kBarkLight{168, 112, 64};

// Flowers.
inline constexpr Rgb kPetalRed{232, 64, 80};
// PaintFlowerBed compares the petal colour with this value to give yellow blooms a white centre,
// so another bed colour set equal to it would get that centre too.
inline constexpr Rgb kPetalYellow{248, 216, 64};
inline constexpr Rgb kPetalWhite{248, 248, 240};
inline constexpr Rgb kPetalBlue{104, 144, 248};
inline constexpr Rgb kPetalPink{248, 144, 200};
inline constexpr Rgb kPetalShade{168, 48, 96};
inline constexpr Rgb kFlowerCentre{248, 184, 40};

// Earth, sand and wood.
inline constexpr Rgb kDirtDark{160, 112, 72};
inline constexpr Rgb kDirt{200, 152, 96};
inline constexpr Rgb kDirtLight{224, 184, 128};
inline constexpr Rgb kSandDark{208, 176, 120};
inline constexpr Rgb kSand{232, 208, 152};
inline constexpr Rgb kSandLight{248, 232, 184};
inline constexpr Rgb kWoodDark{104, 64, 40};
inline constexpr Rgb kWood{168, 112, 64};
inline constexpr Rgb kWoodLight{208, 152, 88};

// Water.
inline constexpr Rgb kWaterDeep{40, 96, 200};
inline constexpr Rgb kWater{56, 128, 224};
inline constexpr Rgb kWaterLight{104, 176, 240};
inline constexpr Rgb kFoam{216, 240, 255};
inline constexpr Rgb kBankDark{112, 80, 56};
inline constexpr Rgb kBank{152, 112, 72};

// Stone.
inline constexpr Rgb kStoneOutline{64, 64, 88};
inline constexpr Rgb kStoneDark{104, 104, 128};
inline constexpr Rgb kStone{144, 144, 160};
inline constexpr Rgb kStoneLight{184, 184, 200};
inline constexpr Rgb kStoneHigh{216, 216, 232};
// Joins the castle floor's slabs, draws their cracks and lines the fountain's basin; bricks and
// paving have mortar colours of their own.
inline constexpr Rgb kMortar{96, 88, 104};
inline constexpr Rgb kWallTopOutline{56, 56, 88};
inline constexpr Rgb kWallTopDark{80, 84, 116};
inline constexpr Rgb kWallTop{104, 108, 144};
inline constexpr Rgb kWallTopLight{132, 136, 172};
inline constexpr Rgb kWallTopHigh{176, 180, 212};
inline constexpr Rgb kBrickDark{120, 124, 152};
inline constexpr Rgb kBrick{156, 160, 184};
inline constexpr Rgb kBrickLight{184, 188, 208};
inline constexpr Rgb kBrickMortar{100, 104, 132};
inline constexpr Rgb kGlass{48, 64, 128};
inline constexpr Rgb kGlassLight{104, 136, 208};
inline constexpr Rgb kRuinDark{96, 88, 72};
inline constexpr Rgb kRuin{144, 136, 112};
inline constexpr Rgb kRuinLight{176, 168, 136};
inline constexpr Rgb kMoss{88, 144, 64};
inline constexpr Rgb kRockOutline{88, 64, 48};
inline constexpr Rgb kRockDark{128, 96, 72};
inline constexpr Rgb kRock{168, 132, 96};
inline constexpr Rgb kRockLight{200, 168, 120};
inline constexpr Rgb kRockHigh{224, 200, 152};

// The castle.
inline constexpr Rgb kMarble{216, 208, 192};
inline constexpr Rgb kMarbleShade{184, 176, 160};
inline constexpr Rgb kMarbleHigh{240, 236, 224};
inline constexpr Rgb kSlate{176, 168, 188};
inline constexpr Rgb kSlateShade{152, 144, 168};
inline constexpr Rgb kSlateHigh{200, 192, 212};
inline constexpr Rgb kPaveDark{140, 132, 124};
// Cobbles, rubble and flagstones mix their other tones from this one and its dark and light
// neighbours, so changing it moves them all.
inline constexpr Rgb kPave{172, 164, 152};
inline constexpr Rgb kPaveLight{196, 188, 176};
inline constexpr Rgb kPaveMortar{116, 108, 104};
inline constexpr Rgb kCarpetDark{136, 24, 48};
inline constexpr Rgb kCarpet{192, 40, 56};
inline constexpr Rgb kCarpetLight{224, 80, 88};
inline constexpr Rgb kGold{232, 184, 56};
inline constexpr Rgb kGoldDark{176, 120, 40};
inline constexpr Rgb kBanner{56, 72, 176};
inline constexpr Rgb kBannerDark{40, 48, 128};

// The tint mixed into ground that lies in an obstacle's shadow.
inline constexpr Rgb kShadow{24, 48, 56};

// Mixing helpers.
constexpr Rgb Mix(Rgb a, Rgb b, int bPercent) {
  // Whole-number blend, rounded down: kGrass with 45 percent kShadow gives {63, 118, 60}. For
  // bPercent from 0 to 100 each channel stays between those of a and b, so two palette colours
  // can't blend into something darker than both; outside that range the casts could wrap.
  return {static_cast<uint8_t>((a.r * (100 - bPercent) + b.r * bPercent) / 100),
          static_cast<uint8_t>((a.g * (100 - bPercent) + b.g * bPercent) / 100),
          static_cast<uint8_t>((a.b * (100 - bPercent) + b.b * bPercent) / 100)};
}

}  // namespace art::tile::pal
