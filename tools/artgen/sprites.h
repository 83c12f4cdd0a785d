#pragma once
// Every picture of the game except the tile sheet: figures, effects, items
// and the screen frame.
#include <string>

namespace art {

// Writes them all under outDir (which ends in "/"); false if any write fails.
bool WriteSprites(const std::string& outDir);

// The window icon: a 32 x 32 picture of the princess's face.
bool WriteIcon(const std::string& path);
// The same icon for the desktop, as PNG files with transparent corners at
// several sizes: folder/<n>x<n>/apps/pokopoko.png (an icon theme's layout).
bool WriteDesktopIcons(const std::string& folder);

}  // namespace art
