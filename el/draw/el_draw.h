#pragma once
// The drawing layer: screen set-up, the 512-entry object table of 16-bit
// pictures, clipped copies and fills, surface-loss recovery, presentation
// with wipes and the scroll screen, picture packs, shapes and screen
// captures. Every operation does nothing when its device, surface or entry
// is missing or out of range.
#include <cstdint>
#include <string>

#include "platform/surface.h"

struct elDrawObject {
  platform::Surface* surface = nullptr;
  char name[32] = {};
  int32_t fromPack = 0;
  int32_t placement = 2;
  int32_t colorKey = 0;  // 0x00BBGGRR, or -1: the top-left pixel is the key
  uint16_t width = 0;
  uint16_t height = 0;
};

constexpr int kObjectCount = 512;
extern elDrawObject ObjectTable[kObjectCount];

struct PixelFormatRecord {
  uint32_t redMask = 0, greenMask = 0, blueMask = 0;
  uint16_t redShift = 0, greenShift = 0, blueShift = 0;
  uint16_t redShift5 = 0, greenShift5 = 0, blueShift5 = 0;
  uint32_t halfMask = 0;
  uint32_t halfMaskPair = 0;
  uint32_t fullMask = 0;
};
extern PixelFormatRecord PixelFormat;

// Lookup tables for the pixel effects, built by elDraw::Screen.
extern int32_t SineTable[450];
extern uint8_t SplitTable[65536][3];
extern uint16_t FadeTable[3][32][32][32];
extern uint16_t SubAddTable[3][32][32][32];
extern uint16_t SubTable[3][32][32];
extern uint16_t ThirdTable[94];
extern uint8_t NoiseTable[10000];

struct elPoint {
  int32_t x = 0;
  int32_t y = 0;
};

struct elClipRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
extern elClipRect ClipRect;

namespace elDraw {

// Screen set-up and release.
int Screen(int width, int height, int memoryType);
void ReleaseAll();
bool IsReady();                          // a back buffer exists
platform::Surface* BackBuffer();         // nullptr when not set up
int ScreenWidth();
int ScreenHeight();
// Marks the back buffer as taken by the text output until ReleaseBackDC;
// 1 on success, 0 when there is no back buffer or it is already taken.
int GetBackDC();
int ReleaseBackDC();
// The window's client origin on the desktop (kept current on window moves).
// Informational: the presentation draws into the window itself.
void SetPresentDestination(int clientX, int clientY);

// Object table. Names are relative to the program folder ("BMP\en.BMP") and
// at most 30 bytes long.
int LoadObject(const std::string& name, int placement);
int CreateObject(int width, int height, int placement);
int SwapObject(const std::string& name, int object, int placement);
void ReleaseObject(int object);
void SetColorKey(uint32_t rgb);
void SetCornerColorKey();
int SetObjectColorKey(int object, int32_t rgb);
int SetObjectCornerColorKey(int object);
int CopyColorKey(int destination, int source);

// Copies, clipped against ClipRect.
void Draw(int x, int y, int object, int left, int top, int right, int bottom);
void DrawNoKey(int x, int y, int object, int left, int top, int right, int bottom);
void DrawToObject(int destination, int x, int y, int source, int left, int top, int right, int bottom);
void DrawToObjectNoKey(int destination, int x, int y, int source, int left, int top, int right, int bottom);
void CopyScreenToObject(int object, int left, int top, int right, int bottom);

// Fills: 1 when carried out, 0 when refused (a rectangle not wholly inside
// its surface, a lost surface, no such picture, layer not set up).
int ClearScreen();
int ClearObject(int object);
int ClearRect(int left, int top, int right, int bottom);
int FrameRect(int left, int top, int right, int bottom);
int WhiteScreen();
int WhiteRect(int left, int top, int right, int bottom);
int FillRect(int left, int top, int right, int bottom, uint16_t colour);
int HalfFillRect(int left, int top, int right, int bottom, uint16_t colour);
void SetClip(int left, int top, int right, int bottom);

// Surface loss.
void RestoreAll();

// Shapes and single pixels on the back buffer, clipped to it. Colours are
// 0x00BBGGRR. Each returns 1 when it ran and 0 when there is no back buffer
// or it cannot be locked.
int GetPixelRGB(int x, int y, int& red, int& green, int& blue);  // 0, 0, 0 outside
int SetPixelRGB(int x, int y, uint32_t colour);
int Line(int x1, int y1, int x2, int y2, uint32_t colour, int penWidth);
// Fills [left, right) x [top, bottom) and draws its outline with the pen.
int Rectangle(int left, int top, int right, int bottom, uint32_t fillColour, uint32_t penColour,
              int penWidth);
// fillMode 0: outline only; otherwise an 8 x 8 diagonal-cross hatch in the
// colour on the background colour, or on what is there for fillMode 2.
int Polygon(const elPoint* points, int count, uint32_t colour, uint32_t background, int penWidth,
            int fillMode);
// Cubic pieces through 3n + 1 points; any other count draws nothing.
int Bezier(const elPoint* points, int count, uint32_t colour, int penWidth);
int InvertRect(int left, int top, int right, int bottom);
// Writes the top-left width x height of the back buffer as a 24-bit BMP
// file (relative to the program folder). 1 when written; 0 for a size
// outside the back buffer or a file that cannot be written.
int SaveScreen(const std::string& name, int width, int height);

// Picture packs: many pictures in one file, already reduced to 15-bit
// colour. The pack name is relative to the program folder; picture names
// are compared upper-cased.
void SetPackFile(const std::string& name);
int LoadPack(const std::string& name, int placement);
// Replaces the picture of an entry from the pack, keeping its object number;
// returns the object number, 0 after a reported error.
int SwapPack(const std::string& name, int object, int placement);
// Appends every BMP file of the folder (relative to the program folder, ""
// for the program folder itself), in name order, to the pack; with `fresh`
// the pack is deleted first. Needs a full-colour desktop depth (above 16).
// 1 when every picture was appended, 0 otherwise.
int Convert(const std::string& packName, const std::string& folder, int fresh);

// Presentation, wipes and the scroll screen.
void Present();
void SetVSync(int flag);
int SetWipePattern(const std::string& name);
// Selects the wipe Present draws: 0 the pattern wipe (the default), 1..12 the
// slide and line wipes from the Screen sprite, length N their step count.
// Returns 0 and changes nothing for a type outside 0..12 or, for types 2..12,
// a length below 1.
int SetWipe(int type, int length);
void WipeOut();
void WipeIn();
int WipeCounter();
int WipeStep();
void SetScrollScreen(const std::string& picture, const std::string& tile, int limit);
void ToggleScrollScreen();
bool ScrollScreenShown();

}  // namespace elDraw

// The effect copies, line effects, stretches, clip wipes and filters.
#include "el/draw/draw_effects.h"
