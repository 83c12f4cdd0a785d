// Recovery after surfaces lost their memory: every lost surface gets its
// memory back, and pictures loaded from files or packs are loaded again
// under their old object numbers and keys.
#include <string>

#include "el/draw/draw_layer.h"

namespace elDraw {

namespace {

void RestoreIfLost(platform::Surface* surface) {
  if (surface && platform::IsLost(*surface)) platform::Restore(*surface);
}

}  // namespace

void RestoreAll() {
  // A reload that meets a lost surface again must not start a second pass.
  if (DrawLayer.restoring || !DrawLayer.device) return;
  DrawLayer.restoring = true;
  // The window's texture is re-created by the presentation itself when it
  // reports a reset, so the primary needs nothing here.
  RestoreIfLost(DrawLayer.backBuffer);
  for (int i = 0; i < 4; ++i) RestoreIfLost(ObjectTable[i].surface);
  for (int i = 4; i < kObjectCount; ++i) {
    elDrawObject& entry = ObjectTable[i];
    if (entry.name[0] == '\0' || !entry.surface || !platform::IsLost(*entry.surface)) continue;
    platform::Restore(*entry.surface);
    if (entry.name[0] == '*') continue;  // made by CreateObject: its owner redraws it
    SetColorKey(static_cast<uint32_t>(entry.colorKey));
    const std::string name = entry.name;
    if (entry.fromPack == 1) {
      SwapPack(name, i, entry.placement);
    } else {
      SwapObject(name, i, entry.placement);
    }
  }
  DrawLayer.restoring = false;
}

}  // namespace elDraw
