// Stepping through UTF-8 and cutting it on character boundaries.
#include <gtest/gtest.h>

#include <string>

#include "el/text/utf8_step.h"

namespace {

struct DecodeCase {
  std::string text;
  char32_t code;
  size_t length;
};

TEST(Utf8Step, DecodesWellFormedAndRejectsMalformedSequences) {
  const DecodeCase cases[] = {
      {"A", 'A', 1},
      {"\xC3\xA9", 0xE9, 2},                 // é
      {"当", 0x5F53, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},      // four bytes
      {"\x80", kReplacementChar, 1},         // stray continuation byte
      {"\xE5\xBD", kReplacementChar, 1},     // cut short by the end of the text
      {"\xE5" "A", kReplacementChar, 1},     // lead byte followed by an ASCII byte
      {"\xC0\xAF", kReplacementChar, 1},     // overlong '/'
      {"\xED\xA0\x80", kReplacementChar, 1}, // surrogate
      {"\xF4\x90\x80\x80", kReplacementChar, 1},  // past U+10FFFF
      {"\xFF", kReplacementChar, 1},
  };
  for (const DecodeCase& c : cases) {
    Utf8Char decoded = DecodeUtf8(c.text, 0);
    EXPECT_EQ(decoded.code, c.code) << c.text;
    EXPECT_EQ(decoded.length, c.length) << c.text;
  }
  EXPECT_EQ(DecodeUtf8("", 0).length, 0u);
}

TEST(Utf8Step, CutsBeforeACharacterThatCrossesTheLimit) {
  const std::string text = "aあい";  // 1 + 3 + 3 bytes
  EXPECT_EQ(CutUtf8(text, 100), 7u);
  EXPECT_EQ(CutUtf8(text, 7), 7u);
  EXPECT_EQ(CutUtf8(text, 6), 4u);
  EXPECT_EQ(CutUtf8(text, 5), 4u);
  EXPECT_EQ(CutUtf8(text, 4), 4u);
  EXPECT_EQ(CutUtf8(text, 3), 1u);
  EXPECT_EQ(CutUtf8(text, 0), 0u);
  // A run of stray continuation bytes has no boundary to find: cut anywhere.
  EXPECT_EQ(CutUtf8(std::string(8, '\x80'), 5), 5u);
}

}  // namespace
