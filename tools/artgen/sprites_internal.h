#pragma once
// The pictures the sprite writer makes, one function per file, and the cell
// builders the icon shares.
#include <string>

#include "sprite_image.h"

namespace art {

Sprite PrincessCell(int col, int row);
// Her face and shoulders, facing the viewer, for the window icon.
Sprite PrincessPortrait(int size, double scale);
bool WritePrincess(const std::string& outDir);
bool WriteItems(const std::string& outDir);
bool WriteArrows(const std::string& outDir);
bool WriteStrikeFlashes(const std::string& outDir);
bool WriteShockField(const std::string& outDir);
bool WriteCharge(const std::string& outDir);
bool WriteFrame(const std::string& outDir);
bool WriteUnusedPictures(const std::string& outDir);
// The adventure edition's HUD sheet.
bool WriteHud(const std::string& outDir);

}  // namespace art
