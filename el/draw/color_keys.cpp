// Transparent colours: the layer-wide key setting, per-entry keys and the
// colour match that turns an RGB colour into a surface's raw pixel value.
#include "el/draw/draw_layer.h"
#include "platform/pixels.h"

namespace elDraw {

// Keys are worked out in two stages: a setting or RGB colour is chosen first, and ColorMatch turns
// it into a raw value when a surface is keyed. Changing the layer-wide setting therefore leaves
// surfaces already keyed as they are until ApplyKeySetting runs on them again. Per-object calls
// bypass that setting.
ColorKeySetting KeySetting;

namespace {

constexpr int32_t kCornerKey = -1;

int32_t CurrentKeyValue() { return KeySetting.cornerMode ? kCornerKey : KeySetting.keyColour; }

}  // namespace

uint16_t ColorMatch(platform::Surface& surface, int32_t colour) {
  int pitch = 0;
  uint16_t* pixels = platform::Lock(surface, pitch);
  if (!pixels) return 0xFFFF;
  uint16_t value;
  if (colour == kCornerKey) {
    value = pixels[0];
  } else {
    const uint32_t rgb = static_cast<uint32_t>(colour);
    // Red is the low byte, so 0x000000FF packs as red 255, green 0, blue 0.
    value = platform::PackRgb(static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8),
                              static_cast<uint8_t>(rgb >> 16));
  }
  platform::Unlock(surface);
  return value;
}

void ApplyKeySetting(elDrawObject& entry) {
  const int32_t key = CurrentKeyValue();
  // The entry must already have a surface, as it is dereferenced unchecked.
  platform::SetSourceKey(*entry.surface, ColorMatch(*entry.surface, key));
  entry.colorKey = key;
}

void SetColorKey(uint32_t rgb) {
  KeySetting.keyColour = static_cast<int32_t>(rgb);
  KeySetting.cornerMode = false;
}

void SetCornerColorKey() { KeySetting.cornerMode = true; }

int SetObjectColorKey(int object, int32_t rgb) {
  platform::Surface* surface = ObjectSurface(object);
  if (!surface) return 0;
  // Indexing is in range only because ObjectSurface has already rejected bad numbers.
  ObjectTable[object].colorKey = rgb;
  platform::SetSourceKey(*surface, ColorMatch(*surface, rgb));
  return 1;
}

int SetObjectCornerColorKey(int object) { return SetObjectColorKey(object, kCornerKey); }

int CopyColorKey(int destination, int source) {
  platform::Surface* to = ObjectSurface(destination);
  platform::Surface* from = ObjectSurface(source);
  if (!to || !from) return 0;
  if (from->hasKey) {
    // The raw value is copied without a new colour match.
    platform::SetSourceKey(*to, from->key);
  } else {
    platform::ClearSourceKey(*to);
  }
  return 1;
}

}  // namespace elDraw
