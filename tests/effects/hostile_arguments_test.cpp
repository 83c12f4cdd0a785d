// Every effect member under hostile arguments: huge, negative and zero
// sizes, inverted rectangles, rectangles off every edge of the picture and
// the screen, numbers that are not numbers, and a clip rectangle past the
// back buffer. Run under the sanitizers, a read or write outside a surface,
// a division by zero or an out-of-range float conversion fails the suite;
// an endless loop times it out.
#include <algorithm>
#include <climits>
#include <cmath>

#include "tests/effects/effect_fixture.h"

namespace {

// One row feeds every member, so a field changes meaning with the call: right and bottom are a
// rectangle's edges to the drawing members but serve as width and height in calls such as Smoke
// and Zoom2.
struct Args {
  int x, y, left, top, right, bottom;
  int n;    // levels, sizes, steps, modes, angles
  float f;  // alphas, factors, speeds, scales
};

// Comparisons with a NaN are false, so a range check written as f < low || f > high lets it pass.
// Converting it or an infinity to int is undefined, which the sanitizers can report.
constexpr float kNan = NAN;
constexpr float kInf = INFINITY;

// Rectangles (x, y, source rectangle) on and off every edge, with numbers
// from the ends of their ranges.
const Args kArgs[] = {
    {0, 0, 0, 0, 16, 16, 1, 0.5f},
    {-8, -8, 0, 0, 16, 16, 31, 1.0f},
    {792, 592, 0, 0, 16, 16, 32, 2.0f},
    {0, 0, -5, -5, 16, 16, -1, -1.0f},
    {0, 0, 10, 10, 20, 20, 0, 0.0f},
    {0, 0, 0, 0, 100000, 100000, 100000, 1e30f},
    {0, 0, 12, 12, 4, 4, 7, kNan},
    {INT_MAX, INT_MAX, 0, 0, 16, 16, INT_MAX, kInf},
    {INT_MIN, INT_MIN, 0, 0, 16, 16, INT_MIN, -kInf},
    {INT_MAX - 4, INT_MIN + 4, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN + 1, -1e30f},
    {0, 0, 0, 0, 0, 0, 2, 1e-30f},
    {-100000, 300, 0, 15, 16, 16, 359, 360.0f},
    {400, -100000, 15, 0, 16, 16, -359, -0.0f},
    {5, 5, 0, 0, 1, 1, 1, 1e9f},
};

// v + d kept within the int range.
int Plus(int v, int d) { return static_cast<int>(std::clamp<int64_t>(int64_t{v} + d, INT_MIN, INT_MAX)); }

// The call is a plain function pointer, so the lambdas in the table can capture nothing and take
// all their input from the Args row and the picture number.
struct Member {
  const char* name;
  void (*call)(const Args& a, int object);
  bool usesPictureAndClip = true;  // the back-buffer filters use neither
};

// The arguments are expanded inside the lambda, so a and o in a table row mean its parameters. The
// void casts cover rows that use neither, such as ClipWipeStep.
#define MEMBER(name, ...) {#name, [](const Args& a, int o) { \
  (void)a; (void)o; const int r = elDraw::name(__VA_ARGS__); \
  EXPECT_TRUE(r == 0 || r == 1) << #name << " answered " << r; }}
// The picture parameter has no name, so a row that mentions o does not compile. The trailing false
// clears usesPictureAndClip.
#define FILTER(name, ...) {#name, [](const Args& a, int) { \
  const int r = elDraw::name(__VA_ARGS__); \
  EXPECT_TRUE(r == 0 || r == 1) << #name << " answered " << r; }, false}
// For members whose result is not checked: a bad call shows only as a sanitizer report, a crash or
// a hang.
#define ACTION(name, ...) {#name, [](const Args& a, int o) { (void)a; (void)o; elDraw::name(__VA_ARGS__); }}
#define RECT a.left, a.top, a.right, a.bottom

// Hostile values must not overflow in the table itself. Rows use ~a.n because -INT_MIN does not
// fit an int, while ~INT_MIN is INT_MAX; Plus does the same job for a.x + 40 at INT_MAX. Members
// listed twice pair the hostile values with different fixed ones.
const Member kMembers[] = {
    MEMBER(DrawFlip, a.x, a.y, a.n, o, RECT),
    MEMBER(DrawHalf, a.x, a.y, o, RECT),
    MEMBER(DrawAlpha, a.x, a.y, a.f, o, RECT),
    MEMBER(DrawAlphaRGB, a.x, a.y, a.f, -a.f, 0.5f, o, RECT),
    MEMBER(DrawFade, a.x, a.y, a.n, o, RECT),
    MEMBER(DrawFadeRGB, a.x, a.y, a.n, ~a.n, a.n ^ 31, o, RECT),
    MEMBER(DrawAlphaGradient, a.x, a.y, a.f, a.f, 0.5f, 1, a.n, a.n, o, RECT),
    MEMBER(DrawAlphaGradient, a.x, a.y, a.f, 0.0f, a.f, 0, ~a.n, 1, o, RECT),
    MEMBER(DrawFadeGradient, a.x, a.y, a.n, 16, a.n, 1, a.n, a.n, o, RECT),
    MEMBER(DrawFadeGradient, a.x, a.y, a.n, a.n, 0, 0, a.n, 1, o, RECT),
    MEMBER(DrawAdd, a.x, a.y, o, RECT),
    MEMBER(DrawAddLevel, a.x, a.y, a.f, o, RECT),
    MEMBER(DrawSubtract, a.x, a.y, o, RECT),
    MEMBER(DrawSmooth, a.x, a.y, o, RECT),
    MEMBER(DrawChannels, a.x, a.y, a.n, 0, 1, o, RECT),
    MEMBER(DrawBright, a.x, a.y, a.f, o, RECT),
    MEMBER(DrawBrightRGB, a.x, a.y, a.f, -a.f, 3.0f, o, RECT),
    MEMBER(DrawDark, a.x, a.y, a.n, o, RECT),
    MEMBER(DrawDarkRGB, a.x, a.y, a.n, ~a.n, INT_MAX, o, RECT),
    MEMBER(DrawBlur, a.x, a.y, a.n, o, RECT),
    MEMBER(DrawGrey, a.x, a.y, o, RECT),
    MEMBER(DrawRipple, a.x, a.y, a.n, a.f, a.n, a.f, a.f, o, RECT),
    MEMBER(DrawRipple, a.x, a.y, 20, a.f, 1, 1.0f, a.f, o, RECT),
    MEMBER(DrawRotate, a.x, a.y, a.left, a.bottom, a.n, o, RECT),
    MEMBER(DrawRotate, a.x, a.y, Plus(a.x, 40), Plus(a.y, 40), a.n, o, RECT),
    MEMBER(DrawRotateTile, a.x, a.y, Plus(a.x, 40), Plus(a.y, 40), a.n, o, RECT),
    MEMBER(DrawRotateScale, a.x, a.y, Plus(a.x, 40), Plus(a.y, 40), a.n, a.f, o, RECT),
    MEMBER(DrawRotateScaleTile, a.x, a.y, Plus(a.x, 40), Plus(a.y, 40), a.n, a.f, o, RECT),
    MEMBER(DrawFloor, 0, 0, 800, 600, a.n, a.f, -a.f, 1.0f, a.f, a.f, 2.0f, -1.0f, o, RECT),
    MEMBER(DrawExtend, a.x, a.y, 0, a.n, o, RECT),
    MEMBER(DrawExtend, a.x, a.y, 1, a.n, o, RECT),
    MEMBER(DrawExtend, a.x, a.y, 2, a.n, o, RECT),
    MEMBER(DrawExtend, a.x, a.y, 3, a.n, o, RECT),
    MEMBER(DrawExtend, a.x, a.y, a.n, 3, o, RECT),
    MEMBER(DrawDisplace, a.x, a.y, a.f, o, RECT),
    MEMBER(DrawGlow, a.x, a.y, a.n, 1, ~a.n, 0xFF, 1, o, RECT),
    MEMBER(MakeTunnel, a.n, a.n, a.n, a.n, a.x, a.y, a.n, a.n, a.n, a.n),
    MEMBER(MakeTunnel, 16, 16, 40, 30, -1, -1, a.n, 1, 6, 5),
    MEMBER(DrawTunnel, a.x, a.y, a.n, a.left, o),
    ACTION(DrawWave, a.x, a.y, a.n, a.n, a.f, o, RECT, 1),
    ACTION(DrawWaveScroll, a.x, a.y, a.n, a.n, a.f, a.f, o, RECT),
    ACTION(DrawWaveBand, a.x, a.y, a.n, a.n, a.f, -a.f, o, RECT),
    ACTION(DrawTiled, a.f, -a.f, o, RECT),
    ACTION(DrawRowRepeat, a.x, a.y, a.n, o, RECT),
    ACTION(DrawScanlines, a.x, a.y, a.n, o, RECT),
    ACTION(DrawJitter, a.x, a.y, a.n, o, RECT),
    ACTION(DrawRoll, a.x, a.y, a.n, a.f, o, RECT),
    ACTION(DrawStretch, a.x, a.y, o, RECT, a.n, a.n),
    ACTION(DrawStretchNoKey, a.x, a.y, o, RECT, a.right, a.n),
    MEMBER(StartClipWipe, a.n, a.n, a.f, a.n),
    MEMBER(ClipWipeStep),
    ACTION(CloseClip),
    ACTION(AbandonClipWipe),
    FILTER(Smoke, a.x, a.y, a.right, a.bottom),
    FILTER(SmokeFade, 1, 1, 1, a.left, a.top, a.n, a.n),
    FILTER(BlurArea, a.x, a.y, a.right, a.bottom),
    FILTER(BlurAreaFade, 1, 0, 1, a.left, a.top, a.n, a.n),
    FILTER(Noise, a.n, a.x, a.y, a.right, a.bottom),
    FILTER(NoiseRGB, 1, 1, 0, a.n, a.left, a.top, a.n, a.n),
    FILTER(Mosaic, a.x, a.y, a.n, a.n),
    FILTER(Mosaic, 400, 300, a.right, a.n),
    FILTER(Zoom2, a.x, a.y, a.right, a.bottom, 0),
    FILTER(Zoom4, a.left, a.top, a.n, a.n, 1),
};

#undef MEMBER
#undef ACTION
#undef FILTER
#undef RECT

using HostileArgumentTest = EffectTest;

// No pixels are compared. A drawing member gets 4 clips x 5 pictures x 14 rows = 280 calls, a
// back-buffer filter 14.
TEST_F(HostileArgumentTest, EveryMemberStaysInsideItsSurfaces) {
  std::vector<uint16_t> pixels(16 * 16);
  // Every fifth pixel is 0, the transparent value, so both the skipping and the copying paths run.
  // The cast keeps the low 16 bits of i * 977, which are not 0 for the other indices here.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 5 == 0 ? 0 : static_cast<uint16_t>(i * 977);
  const int picture = MakePicture(16, 16, pixels);
  FrameStep = 1.0f / 60.0f;
  // The third rectangle is inverted, with left 700 past right 100. The width of the last, INT_MAX
  // - INT_MIN, does not fit an int.
  const elClipRect clips[] = {{0, 0, 800, 600}, {-1000, -1000, 5000, 5000}, {700, 500, 100, 50},
                              {INT_MIN, INT_MIN, INT_MAX, INT_MAX}};
  // Pictures: an ordinary one, the screen-sized Buffer sprite, and numbers
  // that name nothing.
  const int objects[] = {picture, 0, -1, 512, 300};
  for (const Member& member : kMembers) {
    for (const elClipRect& clip : clips) {
      for (int object : objects) {
        // Filters run with the ordinary picture and the first clip only, the one whose left is 0;
        // other combinations would repeat the same call.
        if (!member.usesPictureAndClip && (object != picture || clip.left != 0)) continue;
        for (const Args& a : kArgs) {
          // A wipe still running from the previous call would make StartClipWipe refuse, so it is
          // dropped first. The clip is assigned afterwards, directly, so the call starts with
          // exactly the rectangle under test.
          elDraw::AbandonClipWipe();
          ClipRect = clip;
          member.call(a, object);
        }
      }
    }
  }
  // The frame step can be anything too.
  for (float step : {kNan, kInf, -1.0f, 1e30f}) {
    FrameStep = step;
    // The ordinary first row is used, so the frame step is what varies here.
    for (const Member& member : kMembers) member.call(kArgs[0], picture);
  }
}

// The other arguments are ordinary, so an answer of 0 comes from the lost surface.
TEST_F(HostileArgumentTest, ALostSurfaceAnswersZeroAndIsLeftAlone) {
  const int picture = MakeSolid(16, 16, 0x1234);
  platform::MarkLost(*ObjectTable[picture].surface);
  EXPECT_EQ(elDraw::DrawFade(0, 0, 16, picture, 0, 0, 16, 16), 0);
  EXPECT_EQ(elDraw::DrawRotate(0, 0, 16, 16, 30, picture, 0, 0, 16, 16), 0);
  // Lost only now: earlier, the draws above could have answered 0 because of the back buffer
  // instead of the picture. The filters take no picture, so this is the surface that matters to
  // them.
  platform::MarkLost(*elDraw::BackBuffer());
  EXPECT_EQ(elDraw::Smoke(0, 0, 100, 100), 0);
  EXPECT_EQ(elDraw::Mosaic(50, 50, 20, 4), 0);
}

}  // namespace
