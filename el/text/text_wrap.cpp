// Greedy word wrapping of UTF-8 text by measured width.
#include "el/text/text_wrap.h"

#include "el/text/utf8_step.h"

namespace {

bool LineBreak(char32_t code) { return code == '\r' || code == '\n'; }

// End of the word starting at pos: a run of ASCII letters, digits and signs,
// or one character outside ASCII.
size_t WordEnd(std::string_view text, size_t pos) {
  Utf8Char first = DecodeUtf8(text, pos);
  if (first.code >= 0x80) return pos + first.length;
  size_t end = pos;
  while (end < text.size()) {
    auto byte = static_cast<unsigned char>(text[end]);
    if (byte >= 0x80 || byte == ' ' || LineBreak(byte)) break;
    ++end;
  }
  return end;
}

}  // namespace

std::vector<WrappedLine> WrapText(const TextFont& font, std::string_view text, int maxWidth) {
  std::vector<WrappedLine> lines;
  const int64_t spaceWidth = MeasureTextRun(font, " ").width;
  size_t lineBegin = 0, wordsEnd = 0;
  int64_t x = 0, wordsWidth = 0;
  bool hasWord = false;
  size_t pos = 0;
  while (pos < text.size()) {
    Utf8Char c = DecodeUtf8(text, pos);
    if (LineBreak(c.code)) {
      lines.push_back({lineBegin, pos, static_cast<int>(x)});
      pos += (c.code == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
      lineBegin = wordsEnd = pos;
      x = wordsWidth = 0;
      hasWord = false;
      continue;
    }
    if (c.code == ' ') {
      x += spaceWidth;
      ++pos;
      continue;
    }
    size_t end = WordEnd(text, pos);
    int64_t width = MeasureTextRun(font, text.substr(pos, end - pos)).width;
    if (hasWord && x + width > maxWidth) {
      // The spaces before the word end the line and are dropped.
      lines.push_back({lineBegin, wordsEnd, static_cast<int>(wordsWidth)});
      lineBegin = pos;
      x = 0;
    }
    x += width;
    wordsEnd = end;
    wordsWidth = x;
    hasWord = true;
    pos = end;
  }
  if (pos > lineBegin) lines.push_back({lineBegin, pos, static_cast<int>(x)});
  return lines;
}
