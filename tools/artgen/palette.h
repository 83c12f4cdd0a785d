/*
 * Defines the colours as compile-time constants: single Rgb values first, then one Tone per
 * material. No step is calculated from another, so changing a material's hue means editing all
 * four of its colours by hand. Within each Tone here, no channel rises from one step to the next.
 */
#pragma once
// The game's colours. Every colour keeps some channel at 8 or above, so no
// drawn pixel turns into the black key after 16-bit conversion, and none
// comes near the magenta background of the corner-keyed sheets.
#include "canvas.h"

namespace art {

// Four steps of one material: lit, plain, shaded, and the line drawn where
// the material meets something behind it.
struct Tone {
  // The initialisers below fill these by position. All four have the same type, so reordering them
  // would swap colours without a compile error.
  Rgb light, base, shade, line;
};

namespace pal {

// The two keys are exempt from the rule of 8. Cut to five bits, a channel of 8 becomes 1 but 7
// becomes 0, which is why 8 is the limit for the others.
constexpr Rgb kKeyBlack{0, 0, 0};
constexpr Rgb kKeyMagenta{255, 0, 255};
// Very dark but distinct from the black key: cut to five bits, the channels are 4, 2 and 5.
constexpr Rgb kInk{32, 20, 44};  // the outline around every figure
constexpr Rgb kEye{40, 24, 56};
// Differs from the magenta key in green alone, 255 against 0.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kMouth{176, 56, 72};
constexpr Rgb kBlush{255, 150, 160};

// Read as light {255, 226, 200}, base {250, 198, 162}, shade {218, 148, 122} and line {128, 68,
// 60}.
constexpr Tone kSkin{{255, 226, 200}, {250, 198, 162}, {218, 148, 122}, {128, 68, 60}};
constexpr Tone kGoldHair{{255, 242, 160}, {248, 206, 76}, {206, 146, 44}, {120, 72, 28}};
// Leans towards magenta, so green matters here: the base has 124 where the key has 0.
constexpr Tone kPinkDress{{255, 200, 228}, {242, 124, 178}, {194, 74, 138}, {106, 32, 82}};
constexpr Tone kFrill{{255, 255, 255}, {242, 238, 250}, {198, 190, 222}, {104, 92, 140}};
constexpr Tone kGold{{255, 250, 184}, {250, 204, 60}, {204, 138, 34}, {112, 64, 18}};
constexpr Tone kRuby{{255, 150, 150}, {228, 44, 72}, {152, 20, 52}, {80, 10, 32}};
constexpr Tone kSapphire{{170, 220, 255}, {58, 128, 240}, {34, 70, 170}, {20, 32, 96}};
constexpr Tone kShoeRed{{250, 120, 130}, {200, 52, 78}, {140, 30, 60}, {72, 16, 36}};

constexpr Tone kSteel{{240, 246, 255}, {180, 196, 220}, {116, 132, 166}, {48, 56, 92}};
// Shares its line colour with kSapphire; the values are separate copies, so a change to one does
// not reach the other.
constexpr Tone kKnightBlue{{132, 186, 255}, {66, 116, 230}, {40, 68, 164}, {20, 32, 96}};
constexpr Tone kPlume{{255, 148, 128}, {234, 66, 60}, {162, 34, 44}, {84, 16, 28}};
constexpr Tone kLanceWood{{250, 214, 150}, {206, 150, 88}, {150, 98, 56}, {80, 48, 28}};

constexpr Tone kLeather{{214, 156, 100}, {168, 106, 60}, {118, 70, 42}, {64, 36, 24}};
constexpr Tone kGingerBeard{{255, 184, 104}, {234, 124, 50}, {178, 76, 34}, {96, 36, 16}};
constexpr Tone kWarriorRed{{255, 128, 104}, {212, 60, 48}, {146, 34, 38}, {76, 16, 24}};
constexpr Tone kIron{{200, 204, 214}, {136, 140, 156}, {88, 90, 108}, {40, 40, 56}};
constexpr Tone kShieldWood{{236, 176, 96}, {186, 120, 56}, {134, 80, 38}, {70, 40, 20}};

constexpr Tone kMageRobe{{206, 160, 255}, {146, 92, 228}, {98, 52, 170}, {52, 24, 100}};
constexpr Tone kMageHat{{186, 140, 250}, {120, 72, 206}, {80, 40, 150}, {44, 20, 88}};
// Red stays at 240 or more through the shade while blue falls from 220 to 24, so shading turns it
// orange rather than dark.
constexpr Tone kSpark{{255, 255, 220}, {255, 236, 80}, {240, 176, 24}, {140, 88, 12}};
constexpr Tone kOrb{{230, 255, 255}, {120, 232, 255}, {40, 168, 232}, {16, 80, 150}};
constexpr Tone kWhiteBeard{{255, 255, 255}, {232, 232, 244}, {186, 186, 208}, {96, 96, 128}};

constexpr Tone kGoblinSkin{{186, 234, 110}, {118, 190, 66}, {70, 132, 50}, {34, 70, 30}};
constexpr Tone kGoblinCloth{{190, 150, 110}, {140, 98, 68}, {96, 64, 48}, {52, 34, 26}};
constexpr Tone kClubWood{{226, 170, 110}, {176, 118, 66}, {124, 78, 44}, {66, 40, 22}};
// The light step is yellowish, so the steps change in hue as well as brightness.
constexpr Tone kRedEye{{255, 220, 120}, {255, 90, 60}, {200, 40, 40}, {100, 16, 16}};

constexpr Tone kSlime{{190, 248, 255}, {76, 190, 246}, {40, 124, 212}, {20, 56, 126}};
// Has the same line as kSlime, and its other steps are darker, so the two stay distinct while
// their edges match.
constexpr Tone kSlimeCore{{120, 214, 255}, {50, 150, 226}, {30, 100, 190}, {20, 56, 126}};

constexpr Tone kBone{{255, 253, 238}, {232, 224, 196}, {178, 166, 138}, {92, 84, 70}};
constexpr Tone kHood{{140, 120, 180}, {96, 78, 140}, {64, 50, 100}, {34, 24, 58}};
constexpr Tone kBowWood{{236, 190, 120}, {182, 126, 70}, {128, 84, 46}, {66, 42, 22}};
constexpr Tone kString{{250, 250, 240}, {224, 224, 214}, {180, 180, 170}, {100, 100, 96}};

constexpr Tone kStone{{210, 206, 192}, {160, 154, 140}, {110, 106, 98}, {56, 52, 52}};
constexpr Tone kMoss{{168, 218, 104}, {112, 170, 70}, {70, 120, 50}, {36, 64, 28}};
constexpr Tone kRune{{220, 255, 255}, {96, 236, 255}, {40, 180, 230}, {16, 90, 130}};
constexpr Tone kTowerShield{{140, 170, 230}, {80, 108, 180}, {52, 70, 132}, {26, 34, 76}};

constexpr Tone kDragonRed{{255, 132, 100}, {220, 56, 50}, {150, 28, 42}, {70, 10, 24}};
constexpr Tone kDragonBelly{{255, 236, 160}, {244, 192, 92}, {202, 136, 56}, {108, 64, 28}};
// Low in green like the magenta key, but blue peaks at 110 against the key's 255.
constexpr Tone kDragonWing{{222, 90, 110}, {168, 46, 84}, {118, 28, 70}, {58, 12, 40}};
constexpr Tone kHorn{{255, 250, 226}, {226, 214, 178}, {172, 156, 122}, {86, 74, 56}};

// The line's green is only 10, but the rule needs just one channel at 8 or above, and red is 80.
constexpr Tone kHeart{{255, 170, 180}, {240, 48, 84}, {168, 20, 60}, {80, 10, 30}};
constexpr Tone kWood{{210, 150, 92}, {160, 102, 58}, {112, 68, 40}, {60, 34, 20}};

}  // namespace pal
}  // namespace art
