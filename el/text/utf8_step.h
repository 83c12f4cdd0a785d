#pragma once
// Stepping through UTF-8 text one character at a time, and cutting it to a
// byte limit on a character boundary. Nothing here reads past the length it
// is given.
#include <cstddef>
#include <string_view>

struct Utf8Char {
  char32_t code = 0;
  size_t length = 0;  // bytes taken, 1 or more while pos < text.size()
};

inline constexpr char32_t kReplacementChar = 0xFFFD;

// The character starting at byte pos. A byte that does not start a complete,
// well-formed sequence (a stray continuation byte, a sequence cut short by the
// end of the text, an overlong form or a surrogate) counts as one character
// U+FFFD of one byte, so stepping always moves on.
Utf8Char DecodeUtf8(std::string_view text, size_t pos);

// Where to cut text to at most maxBytes bytes without splitting a character:
// the whole length when it fits, else the start of the character that
// crosses the limit.
size_t CutUtf8(std::string_view text, size_t maxBytes);
