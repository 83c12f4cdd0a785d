#pragma once
// Word wrapping for rectangle text: lines end at line breaks and where the
// next word would pass the width. Spaces separate words, and every
// character outside ASCII may start a new line by itself.
#include <cstddef>
#include <string_view>
#include <vector>

#include "el/text/text_draw.h"

struct WrappedLine {
  size_t begin = 0;  // byte range of the line's text, without the spaces
  size_t end = 0;    // at a wrap and without the line break
  int width = 0;
};

// A word wider than maxWidth keeps a line of its own. "\r\n", "\n" and "\r"
// break lines; a text ending in a line break has no empty last line.
std::vector<WrappedLine> WrapText(const TextFont& font, std::string_view text, int maxWidth);
