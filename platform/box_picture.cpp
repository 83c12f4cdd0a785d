// Drawing a message box: UTF-8 text split into lines (at line breaks, and
// wherever a line grows wider than the box allows), measured and drawn with
// the gothic face's glyphs, a round sign to its left and the buttons below.
#include "platform/box_picture.h"

#include <algorithm>

#include "platform/fonts.h"

namespace platform {
namespace {

// Lays out a message box first and paints it second. The text is wrapped, its widest line and the
// number of lines fix the picture's size, and only then are the pixels allocated and painted over
// the background through Canvas, whose drawing all ends in the clipping Fill. Measuring and
// drawing take the same whole-pixel advance from each glyph, so centred and wrapped text lands
// where it was measured. The button rectangles are kept in the picture, where BoxButtonAt later
// looks up a point.
constexpr int kTextPixels = 16;
constexpr int kMaxTextWidth = 560;
constexpr int kMargin = 20;
constexpr int kSign = 36;  // the sign's diameter
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 12;
constexpr uint32_t kBackground = 0xFFF0F0F0;
constexpr uint32_t kInk = 0xFF101010;
constexpr uint32_t kButtonFace = 0xFFE0E0E0;
constexpr uint32_t kButtonEdge = 0xFF808080;
constexpr uint32_t kFocusEdge = 0xFF2050C0;

// The next character of UTF-8 text at i (advancing i); a byte that starts
// no well-formed character stands for itself.
char32_t NextCharacter(const std::string& text, size_t& i) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  size_t extra = 0;
  if (lead >= 0xC0 && lead < 0xE0) extra = 1;
  if (lead >= 0xE0 && lead < 0xF0) extra = 2;
  if (lead >= 0xF0 && lead < 0xF8) extra = 3;
  // A sequence cut off by the end of the text is not read; its lead byte stands alone.
  if (i + extra >= text.size()) extra = 0;
  // The mask drops the length bits of the lead: 0xC3 keeps 3, and a following 0xA9 adds 0x29 to
  // make 0xE9.
  char32_t code = lead & (0x7F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Only the lead is consumed, so the byte that broke the sequence is examined afresh by the
      // next call. Every path advances i, which the callers' loops need in order to end.
      ++i;
      return lead;
    }
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  i += 1 + extra;
  return extra == 0 ? lead : code;
}

int Advance(const FontStyle& style, char32_t code) {
  const Glyph* glyph = GetGlyph(style, code);
  // The division drops the fraction of a pixel glyph by glyph, just as Text does when it moves on.
  // A missing glyph takes no width, and Text skips it too.
  return glyph != nullptr ? static_cast<int>(glyph->advanceX / 64) : 0;
}

int LineWidth(const FontStyle& style, const std::u32string& line) {
  int width = 0;
  for (char32_t c : line) width += Advance(style, c);
  return width;
}

// Wraps between any two characters, not at spaces. The result holds at least one line, even for
// empty text.
std::vector<std::u32string> SplitLines(const FontStyle& style, const std::string& text) {
  std::vector<std::u32string> lines(1);
  int width = 0;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCharacter(text, i);
    // Dropped so that a carriage return and line feed together make one break.
    if (c == '\r') continue;
    if (c == '\n') {
      lines.emplace_back();
      width = 0;
      continue;
    }
    const int advance = Advance(style, c);
    // At width 550 an advance of 16 would reach 566, so the character opens a new line. An empty
    // line takes its first character however wide it is, or a glyph wider than the limit would
    // leave an empty line before it.
    if (width + advance > kMaxTextWidth && !lines.back().empty()) {
      lines.emplace_back();
      width = 0;
    }
    lines.back().push_back(c);
    width += advance;
  }
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  // Trailing empty lines are gone by now, so they add no height to the box; blank lines between
  // text remain.
  return lines;
}

// Paints straight into the picture it refers to, replacing pixels without blending. The picture's
// size and pixels must be set before the first call, since Fill clips against width and height and
// not against the vector.
struct Canvas {
  BoxPicture& picture;
  void Fill(int left, int top, int right, int bottom, uint32_t colour) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, picture.width);
    bottom = std::min(bottom, picture.height);
    // A rectangle wholly left or right of the picture is empty once clipped.
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) {
      std::fill(picture.pixels.begin() + y * picture.width + left, picture.pixels.begin() + y * picture.width + right,
                colour);
    }
  }
  // The edges lie inside the rectangle, so a thicker frame grows inwards and the button keeps its
  // size.
  void Frame(int left, int top, int right, int bottom, int thickness, uint32_t colour) {
    Fill(left, top, right, top + thickness, colour);
    Fill(left, bottom - thickness, right, bottom, colour);
    Fill(left, top, left + thickness, bottom, colour);
    Fill(right - thickness, top, right, bottom, colour);
  }
  void Disc(int cx, int cy, int radius, uint32_t colour) {
    for (int y = -radius; y <= radius; ++y) {
      for (int x = -radius; x <= radius; ++x) {
        // With radius 18 the limit is 324: the offset (12, 13) gives 313 and is painted, (13, 13)
        // gives 338 and is not.
        if (x * x + y * y <= radius * radius) Fill(cx + x, cy + y, cx + x + 1, cy + y + 1, colour);
      }
    }
  }
  // Text with its cell's top at y.
  void Text(const FontStyle& style, int ascent, int x, int y, const std::u32string& line, uint32_t colour) {
    for (char32_t c : line) {
      const Glyph* glyph = GetGlyph(style, c);
      if (glyph == nullptr) continue;
      const int gx = x + glyph->left;
      // y + ascent is the baseline, and the glyph's top is counted downwards from it: y 20, ascent
      // 14 and top -12 start the glyph at row 22.
      const int gy = y + ascent + glyph->top;
      for (int row = 0; row < glyph->rows; ++row) {
        for (int column = 0; column < glyph->width; ++column) {
          // Any non-zero mask value paints the full colour, so glyph edges are not smoothed.
          if (glyph->mask[static_cast<size_t>(row * glyph->width + column)] != 0) {
            Fill(gx + column, gy + row, gx + column + 1, gy + row + 1, colour);
          }
        }
      }
      x += static_cast<int>(glyph->advanceX / 64);
    }
  }
};

// Used for button labels, which stay on one line: nothing is wrapped, and line breaks are kept as
// characters.
std::u32string Decode(const std::string& text) {
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) decoded.push_back(NextCharacter(text, i));
  return decoded;
}

}  // namespace

bool DrawBoxPicture(const std::string& text, BoxSign sign, const std::vector<std::string>& labels, int focused,
                    BoxPicture& picture) {
  // Cleared first, so a failure leaves an empty picture and a reused one keeps no old buttons.
  picture = BoxPicture();
  FontStyle style;
  style.face = GothicFontFace();
  style.height = kTextPixels;
  FontMetrics metrics;
  if (style.face < 0 || !GetFontMetrics(style, metrics)) return false;

  const std::vector<std::u32string> lines = SplitLines(style, text);
  int textWidth = 0;
  for (const std::u32string& line : lines) textWidth = std::max(textWidth, LineWidth(style, line));
  const int lineHeight = metrics.cellHeight + 4;
  const int textHeight = std::max(kSign, static_cast<int>(lines.size()) * lineHeight);
  // The last button has no gap after it: two take 2 * 108 - 12 = 204. No labels give -12, but the
  // text side of the width below is then the larger.
  const int buttonsWidth = static_cast<int>(labels.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  picture.width = std::max(kMargin * 3 + kSign + textWidth, kMargin * 2 + buttonsWidth);
  picture.width = std::max(picture.width, 280);
  picture.height = kMargin * 3 + textHeight + kButtonHeight;
  // Both sides are final here; changing either later would break the row arithmetic in Fill.
  picture.pixels.assign(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height), kBackground);
  Canvas canvas{picture};

  // The sign: an exclamation mark on amber, or a question mark on blue.
  const int signX = kMargin + kSign / 2, signY = kMargin + kSign / 2;
  const bool warning = sign == BoxSign::Warning;
  canvas.Disc(signX, signY, kSign / 2, warning ? 0xFFF0B020 : 0xFF3070D0);
  const std::u32string mark = warning ? U"!" : U"?";
  canvas.Text(style, metrics.ascent, signX - LineWidth(style, mark) / 2, signY - metrics.cellHeight / 2, mark,
              warning ? kInk : 0xFFFFFFFF);

  int y = kMargin;
  for (const std::u32string& line : lines) {
    canvas.Text(style, metrics.ascent, kMargin * 2 + kSign, y, line, kInk);
    y += lineHeight;
  }

  // Buttons, right-aligned in the bottom row.
  int x = picture.width - kMargin - buttonsWidth;
  const int top = picture.height - kMargin - kButtonHeight;
  // Buttons are stored in the order of labels, so an index means the same button in labels, in
  // focused and in the result of BoxButtonAt. A focused value outside that range leaves every
  // button with the plain edge.
  for (size_t b = 0; b < labels.size(); ++b) {
    BoxButton button{x, top, x + kButtonWidth, top + kButtonHeight};
    canvas.Fill(button.left, button.top, button.right, button.bottom, kButtonFace);
    const bool hasFocus = static_cast<int>(b) == focused;
    canvas.Frame(button.left, button.top, button.right, button.bottom, hasFocus ? 2 : 1,
                 hasFocus ? kFocusEdge : kButtonEdge);
    const std::u32string label = Decode(labels[b]);
    // Centres the label both ways: one 40 pixels wide starts 28 pixels into the button.
    canvas.Text(style, metrics.ascent, x + (kButtonWidth - LineWidth(style, label)) / 2,
                top + (kButtonHeight - metrics.cellHeight) / 2, label, kInk);
    picture.buttons.push_back(button);
    x += kButtonWidth + kButtonGap;
  }
  return true;
}

int BoxButtonAt(const BoxPicture& picture, int x, int y) {
  for (size_t b = 0; b < picture.buttons.size(); ++b) {
    const BoxButton& button = picture.buttons[b];
    // Right and bottom edges are excluded, so a point in the gap between two buttons belongs to
    // neither and ends in -1.
    if (x >= button.left && x < button.right && y >= button.top && y < button.bottom) return static_cast<int>(b);
  }
  return -1;
}

}  // namespace platform
