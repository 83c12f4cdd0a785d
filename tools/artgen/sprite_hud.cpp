// The HUD sheet, corner-keyed on magenta: three rounded navy plates with a
// gold rim (the life, the party's portrait frames, the map of the rooms),
// hearts, the members' state icons, their portraits and the map's room
// pictures. The layout is the one the game reads (hud_sheet.h).
#include <cmath>

#include "figure_math.h"
#include "palette.h"
#include "shell/adventure/hud_sheet.h"
#include "sprite_marks.h"
#include "sprite_members.h"
#include "sprite_shapes.h"
#include "sprites_internal.h"

namespace art {
namespace {

using hud_sheet::Cell;

// Draws each HUD picture as its own small sprite and stamps them all onto one magenta canvas,
// which is saved as a bitmap. Most pictures follow the same path: shapes are gathered in a Mask, a
// bevel paints the mask in a four-colour tone running from light to dark, and an ink outline
// closes the figure. The outline has to come last, since it fills only empty pixels beside drawn
// ones. Sizes and positions come from hud_sheet, so drawing and layout must change together.
constexpr Tone kPlate{{64, 78, 168}, {34, 42, 112}, {24, 28, 78}, {14, 14, 44}};
constexpr Tone kWell{{46, 52, 110}, {18, 22, 58}, {12, 14, 40}, {8, 8, 24}};
constexpr Tone kRoomGreen{{170, 226, 110}, {96, 176, 72}, {60, 124, 52}, {30, 64, 30}};
constexpr Tone kRoomStone{{226, 222, 212}, {164, 160, 152}, {112, 108, 104}, {56, 52, 56}};
constexpr Tone kFog{{60, 62, 92}, {40, 42, 70}, {30, 30, 54}, {16, 16, 30}};
constexpr Tone kLeafGreen{{200, 255, 170}, {90, 200, 100}, {40, 140, 70}, {20, 70, 40}};
constexpr Tone kBubble{{255, 255, 255}, {240, 240, 250}, {190, 190, 214}, {90, 90, 120}};
constexpr Tone kWingWhite{{255, 255, 255}, {214, 230, 255}, {150, 176, 230}, {70, 90, 150}};

// Two overlapping bars form a cross and a circle fills each corner it leaves open. Keep r at or
// below half the shorter side, or the bars turn inside out.
void AddRoundRect(Mask& m, double x0, double y0, double x1, double y1, double r) {
  AddRect(m, x0 + r, y0, x1 - r, y1);
  AddRect(m, x0, y0 + r, x1, y1 - r);
  AddCircle(m, x0 + r, y0 + r, r);
  AddCircle(m, x1 - r, y0 + r, r);
  AddCircle(m, x0 + r, y1 - r, r);
  AddCircle(m, x1 - r, y1 - r, r);
}

// A plate of w x h: an ink edge, a gold rim 3 pixels deep, and a navy face
// lit a little more toward the top.
Sprite Plate(int w, int h) {
  Sprite s(w, h);
  Mask outer(w, h), face(w, h);
  // The one-pixel margin is room for the outline, which can only paint empty pixels. The corner
  // circles of both masks share a centre (1 + 6 = 3 + 4), so the rim keeps an even width round the
  // bends.
  AddRoundRect(outer, 1, 1, w - 1, h - 1, 6);
  AddRoundRect(face, 3, 3, w - 3, h - 3, 4);
  PaintBevel(s, outer, pal::kGold, 1);
  PaintBevel(s, face, kPlate, 1);
  for (int y = 4; y < h - 4; ++y) {
    // Only the top third gets the checkerboard of light pixels: for h = 30 that is rows 4 to 10.
    if (y > h / 3) break;
    for (int x = 4; x < w - 4; ++x) {
      if (face.Get(x, y) && (x + y) % 2 == 0) s.Set(x, y, kPlate.light);
    }
  }
  s.Outline(pal::kInk);
  return s;
}

// A sunken well the portraits or rooms sit in.
void Well(Sprite& s, int x, int y, int w, int h, int rim) {
  Mask well(s.Width(), s.Height());
  AddRect(well, x, y, x + w, y + h);
  PaintBevelFrom(s, well, kWell, 1, 1, 1);  // lit from below: it lies lower than the plate
  if (rim > 0) {
    Mask frame(s.Width(), s.Height()), hole(s.Width(), s.Height());
    AddRoundRect(frame, x - rim, y - rim, x + w + rim, y + h + rim, 3);
    // Cuts the well back out of the frame; otherwise the gold painted next would cover the well
    // already drawn.
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) frame.Set(px, py, false);
    PaintBevel(s, frame, pal::kGold, 1);
  }
}

Sprite PartyPanel() {
  const Cell p = hud_sheet::kPartyPanel;
  Sprite s = Plate(p.w, p.h);
  for (int i = 0; i < 3; ++i) {
    const int x = hud_sheet::kFrameLeft + i * hud_sheet::kFrameStep;
    const int in = hud_sheet::kPortraitInset;
    // The inset counts on both sides, hence twice in the size, and the 3-pixel rim grows outward
    // from the well into that inset.
    Well(s, x + in, hud_sheet::kFrameTop + in, hud_sheet::kFrameSize - 2 * in, hud_sheet::kFrameSize - 2 * in, 3);
  }
  return s;
}

Sprite MapPanel() {
  const Cell p = hud_sheet::kMapPanel;
  Sprite s = Plate(p.w, p.h);
  const int w = 3 * hud_sheet::kSlotW + 2 * hud_sheet::kSlotGap;
  const int h = 3 * hud_sheet::kSlotH + 2 * hud_sheet::kSlotGap;
  // The well reaches one pixel beyond the 3 x 3 slots on every side, so its origin moves by 1 and
  // its size grows by 2. A rim of 0 leaves out the gold frame.
  Well(s, hud_sheet::kSlotLeft - 1, hud_sheet::kSlotTop - 1, w + 2, h + 2, 0);
  return s;
}

// A heart drawn pixel by pixel: at this size a traced curve loses its lobes.
constexpr const char* kHeartRows[] = {
    "..xxx...xxx..", ".xxxxx.xxxxx.", "xxxxxxxxxxxxx", "xxxxxxxxxxxxx", "xxxxxxxxxxxxx", ".xxxxxxxxxxx.",
    "..xxxxxxxxx..", "...xxxxxxx...", "....xxxxx....", ".....xxx.....", "......x......",
};

Sprite Heart(int fill) {  // 2 full, 1 half, 0 empty
  const int n = hud_sheet::kIcon;
  Sprite s(n, n);
  Mask heart(n, n);
  int row = 0;
  for (const char* line : kHeartRows) {
    for (int x = 0; line[x] != 0; ++x) {
      // The offset puts the 13 x 11 pattern in columns 1-13 and rows 2-12, keeping the left and
      // top edges free for the outline.
      if (line[x] == 'x') heart.Set(x + 1, row + 2);
    }
    ++row;
  }
  const Tone empty{{110, 80, 120}, {70, 46, 84}, {50, 32, 64}, {30, 16, 40}};
  // The dark heart is painted for every fill, so a half heart shows it wherever the red is not
  // copied.
  PaintBevel(s, heart, empty, 1);
  if (fill > 0) {
    Sprite red(n, n);
    PaintBevel(red, heart, pal::kHeart, 1);
    red.Set(3, 4, pal::kWhite);
    red.Set(4, 4, pal::kWhite);
    red.Set(3, 5, pal::kWhite);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Column 7 is the middle of columns 1-13, so a half heart has 7 red columns and 6 dark
        // ones. The white glint sits in the left lobe and survives the cut.
        if (red.On(x, y) && (fill == 2 || x <= 7)) s.Set(x, y, red.At(x, y));
      }
  }
  s.Outline(pal::kInk);
  return s;
}

Sprite StateWith() {  // a green round badge with a white tick
  const int n = hud_sheet::kIcon;
  Sprite s(n, n);
  Mask badge(n, n), tick(n, n);
  AddCircle(badge, 8, 8, 6.5);
  PaintBevel(s, badge, kLeafGreen, 1);
  // Both strokes meet at (7, 11), where their round ends merge into a clean corner.
  AddLine(tick, {4.5, 8.5}, {7, 11}, 2.0);
  AddLine(tick, {7, 11}, {11.5, 5}, 2.0);
  s.Fill(tick, pal::kWhite);
  s.Outline(pal::kInk);
  return s;
}

Sprite StateFlying() {  // a white wing with speed lines
  const int n = hud_sheet::kIcon;
  Sprite s(n, n);
  Mask wing(n, n);
  AddPolygon(wing, {{3, 11}, {6, 5}, {10, 2.5}, {14, 2}, {12.5, 5}, {14, 6}, {11.5, 8}, {12.5, 9.5}, {8, 12}});
  PaintBevel(s, wing, kWingWhite, 1);
  // Sets (1, 13), (2, 12) and (3, 11), a rising diagonal. These lines are drawn before the outline
  // so that they get an ink edge too.
  for (int i = 0; i < 3; ++i) s.Set(1 + i, 13 - i, kWingWhite.shade);
  s.Set(1, 9, kWingWhite.shade);
  s.Set(2, 9, kWingWhite.shade);
  s.Outline(pal::kInk);
  return s;
}

Sprite StateStunned() {  // two dizzy stars
  const int n = hud_sheet::kIcon;
  Sprite s(n, n);
  // DrawStar outlines its own star, so no Outline call follows; one would add a second ring.
  DrawStar(s, 6, 6, 4.6, 0.2);
  DrawStar(s, 11.5, 11, 3.4, -0.3);
  return s;
}

Sprite StateWaiting() {  // a speech bubble with a red "!"
  const int n = hud_sheet::kIcon;
  Sprite s(n, n);
  Mask bubble(n, n);
  AddEllipse(bubble, 8, 7, 6.5, 5.5);
  // The tail goes into the same mask as the bubble, so the bevel treats them as one shape with no
  // seam.
  AddPolygon(bubble, {{4, 10}, {7, 11}, {2.5, 14.5}});
  PaintBevel(s, bubble, kBubble, 1);
  for (int y = 3; y <= 8; ++y) s.Set(8, y, pal::kRuby.base);
  for (int y = 4; y <= 7; ++y) s.Set(7, y, pal::kRuby.shade);
  // Row 9 stays bubble-coloured to part the dot from the stem.
  s.Set(8, 10, pal::kRuby.base);
  s.Set(7, 10, pal::kRuby.shade);
  s.Outline(pal::kInk);
  return s;
}

Sprite MapMarker() {  // a tiny crown
  Sprite s(12, 12);
  Mask crown(12, 12);
  AddPolygon(crown, {{1.5, 10}, {1.5, 3.5}, {4, 6.5}, {6, 2}, {8, 6.5}, {10.5, 3.5}, {10.5, 10}});
  PaintBevel(s, crown, pal::kGold, 1);
  s.Set(6, 7, pal::kRuby.base);
  s.Outline(pal::kInk);
  return s;
}

// A member's head and shoulders, facing the viewer, large in its well.
Sprite MemberPortrait(const MemberModel& model) {
  const int n = hud_sheet::kPortrait;
  View v;
  v.scale = 1.9;
  v.anchorX = n / 2.0;
  // The anchor is the model's ground point, so it is set below the wanted head position by the
  // head's height as seen on screen. The factor is the cosine of 30 degrees, for the tilted view:
  // a headZ of 30 gives 30 x 0.866 x 1.9, about 49 pixels. The head's centre then lands at 52% of
  // the picture's height.
  v.anchorY = n * 0.52 + model.headZ * 0.8660254 * v.scale;
  Sprite s = RenderFigure(model.build(MemberPose{}), n, n, v);
  s.Outline(pal::kInk);
  return s;
}

Sprite UnknownPortrait() {  // a shadow with a question mark
  const int n = hud_sheet::kPortrait;
  Sprite s(n, n);
  Mask shadow(n, n);
  AddCircle(shadow, n / 2.0, 17, 10);
  AddEllipse(shadow, n / 2.0, 44, 17, 14);
  s.Fill(shadow, kFog.base);
  const Rgb mark{150, 154, 200};
  // The question mark has fixed pixels centred on column 22, while the shadow follows n / 2; if
  // kPortrait changes, move the mark as well.
  for (int x = 19; x <= 25; ++x) s.Set(x, 11, mark);
  for (int y = 12; y <= 15; ++y) s.Set(25, y, mark);
  for (int x = 22; x <= 25; ++x) s.Set(x, 16, mark);
  for (int y = 17; y <= 19; ++y) s.Set(22, y, mark);
  s.Set(22, 22, mark);
  return s;
}

Sprite Room(const Tone& tone, bool trees) {
  Sprite s(hud_sheet::kSlotW, hud_sheet::kSlotH);
  Mask m(s.Width(), s.Height());
  AddRect(m, 0, 0, s.Width(), s.Height());
  PaintBevel(s, m, tone, 1);
  if (trees) {
    // Three single pixels in a zigzag: (3, 4), (8, 9) and (13, 4).
    for (int i = 0; i < 3; ++i) s.Set(3 + i * 5, 4 + (i % 2) * 5, tone.shade);
  } else {
    for (int x = 1; x < s.Width() - 1; x += 4) s.Set(x, s.Height() / 2, tone.shade);
  }
  return s;
}

Sprite CurrentRoomFrame() {
  const Cell c = hud_sheet::kRoomCurrent;
  Sprite s(c.w, c.h);
  Mask frame(c.w, c.h);
  AddRect(frame, 0, 0, c.w, c.h);
  // Hollows the frame to a border two pixels thick. The inside stays undrawn, so the key colour
  // remains there on the sheet.
  for (int y = 2; y < c.h - 2; ++y)
    for (int x = 2; x < c.w - 2; ++x) frame.Set(x, y, false);
  const Tone bright{{255, 255, 220}, {255, 232, 90}, {220, 160, 40}, {120, 72, 20}};
  PaintBevel(s, frame, bright, 1);
  return s;
}

}  // namespace

bool WriteHud(const std::string& outDir) {
  Canvas out(hud_sheet::kWidth, hud_sheet::kHeight, pal::kKeyMagenta);
  // Only the cell's corner is used; the extent comes from the sprite, so a picture larger than its
  // cell would run into its neighbours.
  auto put = [&](const Sprite& s, const Cell& c) { s.StampInto(out, c.x, c.y); };
  put(Plate(hud_sheet::kLifePanel.w, hud_sheet::kLifePanel.h), hud_sheet::kLifePanel);
  put(PartyPanel(), hud_sheet::kPartyPanel);
  put(MapPanel(), hud_sheet::kMapPanel);
  put(Heart(2), hud_sheet::kHeartFull);
  put(Heart(1), hud_sheet::kHeartHalf);
  put(Heart(0), hud_sheet::kHeartEmpty);
  put(StateWith(), hud_sheet::kStateWith);
  put(StateFlying(), hud_sheet::kStateFlying);
  put(StateStunned(), hud_sheet::kStateStunned);
  put(StateWaiting(), hud_sheet::kStateWaiting);
  put(MapMarker(), hud_sheet::kMapMarker);
  out.FillRect(hud_sheet::kReachTint.x, hud_sheet::kReachTint.y, hud_sheet::kReachTint.w, hud_sheet::kReachTint.h,
               {255, 236, 150});
  // Portrait cells 0 to 2 follow the member numbers, so keep this order.
  put(MemberPortrait(kKnight), hud_sheet::PortraitCell(0));
  put(MemberPortrait(kWarrior), hud_sheet::PortraitCell(1));
  put(MemberPortrait(kMage), hud_sheet::PortraitCell(2));
  put(UnknownPortrait(), hud_sheet::PortraitCell(hud_sheet::kUnknownPortrait));
  put(Room(kFog, false), hud_sheet::kRoomUnseen);
  put(Room(kRoomGreen, true), hud_sheet::kRoomField);
  put(Room(kRoomStone, false), hud_sheet::kRoomCastle);
  put(CurrentRoomFrame(), hud_sheet::kRoomCurrent);
  // The path is joined as is, so outDir must end with a separator unless it is empty.
  return out.WriteBmp(outDir + "BMP/hud.bmp");
}

}  // namespace art
