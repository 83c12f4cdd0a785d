#pragma once
// State and helpers shared by the drawing layer's own files. Callers outside
// the layer use el/draw/el_draw.h.
#include <cstdint>
#include <string>

#include "el/draw/el_draw.h"
#include "platform/bitmap.h"
#include "platform/surface.h"

namespace elDraw {

struct DrawLayerState {
  bool device = false;        // the display device: open between Screen and ReleaseAll
  bool primary = false;       // the window's texture (the presentation)
  platform::Surface* backBuffer = nullptr;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  int32_t memoryType = 1;     // kept as given; every surface lives in ordinary memory
  bool deviceFlag = false;    // a device with 3D hardware; none here
  bool stretchCapable = false;
  elClipRect presentSource;
  elClipRect presentDestination;  // the window's client area on the desktop
  bool backDCHeld = false;
  bool restoring = false;     // RestoreAll is running
};
extern DrawLayerState DrawLayer;

// The layer-wide colour-key setting applied to every entry filled after it
// is set. A key colour of -1 keys on the top-left pixel, like corner mode.
struct ColorKeySetting {
  int32_t keyColour = 0;  // 0x00BBGGRR
  bool cornerMode = false;
};
extern ColorKeySetting KeySetting;

// The surface of an object number, or nullptr when the layer is not set up,
// the number is outside 0..511 or the entry has no surface.
platform::Surface* ObjectSurface(int object);

// Empties an entry's fields (its surface must already be released).
void ResetEntry(elDrawObject& entry);

// The raw 16-bit value that stands for an RGB colour in this surface (the
// bitmap reduction), or, for -1, the surface's own top-left pixel. A surface
// that cannot be locked answers 0xFFFF.
uint16_t ColorMatch(platform::Surface& surface, int32_t colour);
// Keys the entry's surface from the current colour-key setting and records
// the setting in the entry's colorKey.
void ApplyKeySetting(elDrawObject& entry);

// Decodes the named picture, found as LoadPicture finds it, at 8 bits per
// channel. Fully transparent pixels of a PNG picture take the current
// colour-key setting's colour. When none decodes, the file path looked at is
// reported (nothing when the program folder was unusable).
bool DecodePicture(const std::string& name, platform::Image& image);
// A new surface holding the named picture: a resource or file at the
// program folder + name, else an embedded resource of the bare name.
// nullptr when none decodes (or the program folder is too long to use).
// With `fullColour`, the decoded picture at 8 bits per channel is kept there.
platform::Surface* LoadPicture(const std::string& name, platform::Image* fullColour = nullptr);
// elDraw::LoadObject that also hands back the picture at 8 bits per channel,
// as a full-colour surface would hold it (the pack builder reads those).
int LoadObjectFullColour(const std::string& name, int placement, platform::Image& fullColour);
// Upper-cases the ASCII letters a to z; other bytes stay as they are.
std::string UpperCaseAscii(std::string text);

// Pixel format and effect tables from the back buffer's layout.
bool ReadPixelFormat();
void BuildSineTable();
void BuildEffectTables();

// Presentation helpers.
void DrawWipeFrame();
void AdvanceWipe();
void DrawScrollScreen();
void ClearScrollScreenObjects();

}  // namespace elDraw
