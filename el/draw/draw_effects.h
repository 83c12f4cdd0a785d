#pragma once
// Effect copies, line effects, stretched copies, clip wipes and back-buffer
// filters. Included by el/draw/el_draw.h; callers include that.
//
// Pixel-effect copies compute every destination pixel themselves on the
// back buffer's 16-bit pixels. A source pixel of 0 is transparent in all of
// them except DrawRipple and DrawTunnel (the picture's colour key is not
// used). They return 1 when done (also when nothing was visible, and when
// the source rectangle is not inside its picture) and 0 when a surface
// cannot be locked. Copies are clipped against ClipRect and the back buffer.
// Levels run 0..31 (31 the full source) and are clamped into that range;
// alphas, strengths and factors are floats where 1.0 is the full source.
// A channel pushed past its maximum or below 0 stops there.
#include <cstdint>

namespace elDraw {

// Blends (destination pixel from the source s and the destination d).
int DrawHalf(int x, int y, int object, int left, int top, int right, int bottom);
int DrawAlpha(int x, int y, float alpha, int object, int left, int top, int right, int bottom);
int DrawAlphaRGB(int x, int y, float redAlpha, float greenAlpha, float blueAlpha, int object,
                 int left, int top, int right, int bottom);
int DrawFade(int x, int y, int level, int object, int left, int top, int right, int bottom);
int DrawFadeRGB(int x, int y, int red, int green, int blue, int object, int left, int top,
                int right, int bottom);
// The destination's weight falls by 1/32 (the fade's step value by 1) every
// `spacing` rows after row `start` (rows nonzero), or every `spacing`
// columns after column `start` of each row (rows 0). Rows and columns count
// within the source rectangle. A spacing below 1 draws nothing.
int DrawAlphaGradient(int x, int y, float redAlpha, float greenAlpha, float blueAlpha, int rows,
                      int start, int spacing, int object, int left, int top, int right,
                      int bottom);
int DrawFadeGradient(int x, int y, int red, int green, int blue, int rows, int start,
                     int spacing, int object, int left, int top, int right, int bottom);
int DrawAdd(int x, int y, int object, int left, int top, int right, int bottom);
int DrawAddLevel(int x, int y, float strength, int object, int left, int top, int right,
                 int bottom);
int DrawSubtract(int x, int y, int object, int left, int top, int right, int bottom);

// Filters of the source's own colours.
// Mode 0 as is, 1 mirrored left to right, 2 upside down, 3 both (bits 0 and 1
// of any other value). The mirror turns the visible part of the rectangle.
int DrawFlip(int x, int y, int mode, int object, int left, int top, int right, int bottom);
int DrawSmooth(int x, int y, int object, int left, int top, int right, int bottom);
int DrawChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, int object, int left,
                 int top, int right, int bottom);
int DrawBright(int x, int y, float factor, int object, int left, int top, int right, int bottom);
int DrawBrightRGB(int x, int y, float red, float green, float blue, int object, int left,
                  int top, int right, int bottom);
int DrawDark(int x, int y, int level, int object, int left, int top, int right, int bottom);
int DrawDarkRGB(int x, int y, int red, int green, int blue, int object, int left, int top,
                int right, int bottom);
// Mean over a size x size block (cut to the rectangle); a size below 1 draws
// nothing.
int DrawBlur(int x, int y, int size, int object, int left, int top, int right, int bottom);
int DrawGrey(int x, int y, int object, int left, int top, int right, int bottom);

// Rotations into the destination box (left, top, right, bottom) on the back
// buffer; angles in degrees (reduced to 0..359). A scale of 0 (or not a
// number) draws nothing. The tiling members fill the box with mirrored
// repeats of the source.
int DrawRotate(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int object,
               int left, int top, int right, int bottom);
int DrawRotateTile(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int object,
                   int left, int top, int right, int bottom);
int DrawRotateScale(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, float scale,
                    int object, int left, int top, int right, int bottom);
int DrawRotateScaleTile(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle,
                        float scale, int object, int left, int top, int right, int bottom);
// A tiled, rotated floor whose x and y scales grow by their steps on every
// box row, each 5-bit channel multiplied by its factor.
int DrawFloor(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, float xScale,
              float xScaleStep, float yScale, float yScaleStep, float red, float green,
              float blue, int object, int left, int top, int right, int bottom);

// Scattered copy on a ripple (transparent pixels included); a sample step
// below 1 draws nothing.
int DrawRipple(int x, int y, int amplitude, float frequency, int step, float scale, float slant,
               int object, int left, int top, int right, int bottom);
// Copies the picture with one edge stretched from column or row n: mode 0
// the right edge to the screen's right, 1 the left edge to the screen's left,
// 2 the bottom edge to the screen's bottom, 3 the top edge to the screen's
// top.
int DrawExtend(int x, int y, int mode, int n, int object, int left, int top, int right,
               int bottom);
// Moves back-buffer pixels up from below where the map is not 0, by the
// map's red 5-bit value less (31 - 31 x strength).
int DrawDisplace(int x, int y, float strength, int mapObject, int left, int top, int right,
                 int bottom);
// Rays of light from every source pixel in the directions of `directions`
// (0x40 up, 0x20 up-left, 0x80 up-right, 0x02 down, 0x01 down-left,
// 0x04 down-right, 0x08 left, 0x10 right), the source's channels shifted
// right by the given amounts; copy nonzero draws the source pixel first.
int DrawGlow(int x, int y, int redShift, int greenShift, int blueShift, int directions, int copy,
             int object, int left, int top, int right, int bottom);

// The tunnel: MakeTunnel fills the table of texture coordinates (1 done, 0
// for a size outside 1..4096, which leaves no table); DrawTunnel writes the
// texture through it at (x, y), clipped only to the back buffer, with no
// transparency. Centre -1 is the middle of the table, view -1 is 8.
int MakeTunnel(int textureWidth, int textureHeight, int tableWidth, int tableHeight, int centreX,
               int centreY, int view, int movement, int distanceKind, int depthKind);
int DrawTunnel(int x, int y, int uOffset, int vOffset, int textureObject);

// Line effects: row-by-row copies through Draw, each member keeping its own
// animation (advanced by FrameStep, so call them once per frame).
void DrawWave(int x, int y, int amplitude, int period, float speed, int object, int left, int top,
              int right, int bottom, int alternate);
void DrawWaveScroll(int x, int y, int amplitude, int period, float waveSpeed, float scrollSpeed,
                    int object, int left, int top, int right, int bottom);
void DrawWaveBand(int screenTop, int screenBottom, int amplitude, int period, float waveSpeed,
                  float scrollSpeed, int object, int left, int top, int right, int bottom);
void DrawTiled(float xSpeed, float ySpeed, int object, int left, int top, int right, int bottom);
void DrawRowRepeat(int x, int y, int n, int object, int left, int top, int right, int bottom);
void DrawScanlines(int x, int y, int n, int object, int left, int top, int right, int bottom);
void DrawJitter(int x, int y, int n, int object, int left, int top, int right, int bottom);
void DrawRoll(int x, int y, int forward, float speed, int object, int left, int top, int right,
              int bottom);

// The source rectangle scaled to width x height at (x, y), clipped against
// ClipRect; DrawStretch skips the picture's colour key.
void DrawStretch(int x, int y, int object, int left, int top, int right, int bottom, int width,
                 int height);
void DrawStretchNoKey(int x, int y, int object, int left, int top, int right, int bottom,
                      int width, int height);

// Clip wipes move the edges of ClipRect. Modes 1..9: 1 from the bottom
// edge, 2 from the top, 3 from the right, 4 from the left, 5 from the middle
// row, 6 from the middle column, 7 from the centre, 8 a horizontal slit of
// the given width, 9 a vertical slit; 0 picks one at random. Speed is in
// pixels per second. StartClipWipe returns 0 (and changes nothing) while a
// wipe runs or for a mode outside 0..9.
int StartClipWipe(int closing, int mode, float speed, int width);
// One step; 1 while running (also on the step that finishes), else 0.
int ClipWipeStep();
// Hides everything at once (until the next start puts the clip back).
void CloseClip();
// The main loop's scene change: a running wipe puts its saved clip back
// and stops.
void AbandonClipWipe();
// 0 idle, 1 opening, 2 closing, -1 closed.
int ClipWipeState();
bool ClipWipeOpened();
bool ClipWipeClosed();

// Back-buffer filters on the region (x, y, w, h), cut to the back buffer.
// 1 when done, 0 when the back buffer cannot be locked.
int Smoke(int x, int y, int w, int h);
int SmokeFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int w, int h);
int BlurArea(int x, int y, int w, int h);
int BlurAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int w, int h);
int Noise(int shift, int x, int y, int w, int h);
int NoiseRGB(int addRed, int addGreen, int addBlue, int shift, int x, int y, int w, int h);
// Cells of size x size inside the circle take their top-left pixel's colour;
// a size or radius below 1 changes nothing.
int Mosaic(int centreX, int centreY, int radius, int size);
// The region enlarged 2 or 4 times through the Buffer sprite (object 0), at
// (x, y); sparse writes only the first pixel of each block.
int Zoom2(int x, int y, int w, int h, int sparse);
int Zoom4(int x, int y, int w, int h, int sparse);

}  // namespace elDraw
