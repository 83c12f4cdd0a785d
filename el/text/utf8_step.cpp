// UTF-8 decoding for the text layer.
#include "el/text/utf8_step.h"

namespace {

bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Char DecodeUtf8(std::string_view text, size_t pos) {
  if (pos >= text.size()) return {0, 0};
  auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  char32_t code = 0;
  // The least code that needs this many bytes; a smaller result is an overlong form, as C0 80
  // would be for code 0.
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return {kReplacementChar, 1};
  }
  // The subtraction cannot wrap round, because pos was found to be below the size above.
  if (text.size() - pos < length) return {kReplacementChar, 1};
  for (size_t i = 1; i < length; ++i) {
    auto byte = static_cast<unsigned char>(text[pos + i]);
    // Taking only the lead byte lets the next call start at the byte that broke the sequence, so a
    // good character there is not lost.
    if (!Continuation(byte)) return {kReplacementChar, 1};
    // Each step appends six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
    code = (code << 6) | (byte & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {kReplacementChar, 1};
  return {code, length};
}

size_t CutUtf8(std::string_view text, size_t maxBytes) {
  // Past this test maxBytes is a valid index, which the reads of text[end] below depend on.
  if (text.size() <= maxBytes) return text.size();
  // Step back over the continuation bytes of the character that does not
  // fit (at most three: no well-formed character is longer).
  size_t end = maxBytes;
  while (end > 0 && maxBytes - end < 3 && Continuation(static_cast<unsigned char>(text[end]))) --end;
  // Still on a continuation byte means malformed text with no character start in reach, so the cut
  // stays at the limit.
  if (Continuation(static_cast<unsigned char>(text[end]))) return maxBytes;
  return end;
}
