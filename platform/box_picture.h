#pragma once
// The picture of a message box drawn with the library's own fonts: the text
// in lines beside a warning or question sign, and a row of buttons. Kept
// apart from the window that shows it so its layout can be checked without
// a display.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class BoxSign { Warning, Question };

struct BoxButton {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

struct BoxPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, width x height
  std::vector<BoxButton> buttons;
};

// Lays out and draws the box; `focused` is the button drawn with the
// focus frame. False when no font can be found (the caller then shows the
// text some other way).
bool DrawBoxPicture(const std::string& text, BoxSign sign, const std::vector<std::string>& labels, int focused,
                    BoxPicture& picture);

// The button at (x, y), or -1.
int BoxButtonAt(const BoxPicture& picture, int x, int y);

}  // namespace platform
