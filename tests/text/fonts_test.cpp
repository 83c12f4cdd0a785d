// Face lookup with the Japanese check and the fallback, glyph coverage of
// the game's own texts, and the font list with its 200-entry bound.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "el/text/el_text.h"
#include "el/text/font_list.h"
#include "el/text/utf8_step.h"
#include "platform/fonts.h"

namespace {

TEST(FontLookup, StandardFacesAreJapaneseGothicAndMincho) {
  int gothic = platform::FindFontFace(platform::kGothicFaceName);
  int mincho = platform::FindFontFace(platform::kMinchoFaceName);
  ASSERT_GE(gothic, 0);
  ASSERT_GE(mincho, 0);
  EXPECT_EQ(gothic, platform::GothicFontFace());
  // The fallback is the gothic face, so a mincho lookup that had failed would give the same index
  // and be caught here.
  EXPECT_NE(gothic, mincho);
  EXPECT_NE(platform::FontFaceFamily(gothic).find("Gothic"), std::string::npos) << platform::FontFaceFamily(gothic);
  EXPECT_NE(platform::FontFaceFamily(mincho).find("Mincho"), std::string::npos) << platform::FontFaceFamily(mincho);
}

TEST(FontLookup, UnknownOrEmptyNamesFallBackToTheGothicFace) {
  int gothic = platform::GothicFontFace();
  EXPECT_EQ(platform::FindFontFace("No Such Font Family 1234"), gothic);
  EXPECT_EQ(platform::FindFontFace(""), gothic);
  // An installed family is found by its own name, in any letter case.
  int dejavu = platform::FindFontFace("DejaVu Sans");
  // A lookup for a missing family still returns a usable face, so only the family name tells a
  // real match from the fallback. Without the font this part is passed over.
  if (platform::FontFaceFamily(dejavu) == "DejaVu Sans") {
    EXPECT_EQ(platform::FindFontFace("dejavu sans"), dejavu);
  }
}

// Every character of the texts the game prints has a glyph of its own: no
// two share a shape (the missing-glyph box would), and none is empty.
TEST(FontLookup, GameTextsNeverShowAsMissingGlyphs) {
  const std::string texts = "あたった！！当たった追従act=%d0123456789";
  // The second name matches no family, so the texts are also tried on the face that the fallback
  // gives.
  for (const char* face : {platform::kGothicFaceName, "No Such Font Family 1234"}) {
    platform::FontStyle style;
    style.face = platform::FindFontFace(face);
    std::set<std::vector<uint8_t>> shapes;
    std::set<char32_t> codes;
    // The position moves on by the decoded length, because the text mixes one-byte and three-byte
    // characters.
    for (size_t pos = 0; pos < texts.size();) {
      Utf8Char c = DecodeUtf8(texts, pos);
      pos += c.length;
      // Repeated characters are skipped so that the two sets can be compared by size. Two codes
      // drawn with the same box would add two codes but only one shape.
      if (!codes.insert(c.code).second) continue;
      const platform::Glyph* glyph = platform::GetGlyph(style, c.code);
      ASSERT_NE(glyph, nullptr);
      EXPECT_GT(glyph->advanceX, 0);
      EXPECT_NE(std::count(glyph->mask.begin(), glyph->mask.end(), 1), 0) << "U+" << std::hex << uint32_t(c.code);
      shapes.insert(glyph->mask);
    }
    EXPECT_EQ(shapes.size(), codes.size()) << face;
  }
}

TEST(FontLookup, ALatinFaceBorrowsJapaneseGlyphsFromTheGothicFace) {
  platform::FontStyle latin;
  latin.face = platform::FindFontFace("DejaVu Sans");
  // Getting the gothic index back means the family was not found, and comparing that face with
  // itself would prove nothing.
  if (latin.face == platform::GothicFontFace()) GTEST_SKIP() << "no Latin family installed";
  platform::FontStyle gothic;
  gothic.face = platform::GothicFontFace();
  // 0x5F53 is the character 当, which also appears in the game texts above and which the Latin face
  // is expected to lack.
  const platform::Glyph* borrowed = platform::GetGlyph(latin, 0x5F53);
  ASSERT_NE(borrowed, nullptr);
  // The mask is copied so that the comparison does not depend on the first glyph pointer staying
  // valid through the next GetGlyph call.
  std::vector<uint8_t> shape = borrowed->mask;
  const platform::Glyph* own = platform::GetGlyph(gothic, 0x5F53);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(shape, own->mask);
}

TEST(FontList, ListsInstalledFamiliesWithJapaneseOnesMarked) {
  EnumerateFonts();
  ASSERT_GT(FontListCount, 0);
  bool japanese = false;
  for (int i = 0; i < FontListCount; ++i) {
    EXPECT_NE(FontList[i].faceName[0], '\0');
    // The test relies on at least one installed family with IPA in its name. Without one the flag
    // stays false and the check after the loop fails.
    if (std::string(FontList[i].faceName).find("IPA") != std::string::npos) {
      EXPECT_EQ(FontList[i].charsetClass, 1) << FontList[i].faceName;
      EXPECT_EQ(FontList[i].charset, 128);
      japanese = true;
    }
  }
  EXPECT_TRUE(japanese);
  // Entries past the count carry class -1, so unused places can be told apart without looking at
  // FontListCount.
  for (int i = FontListCount; i < kFontListSize; ++i) EXPECT_EQ(FontList[i].charsetClass, -1);
  EXPECT_EQ(boxAutoShow, 1);
  FreeFontDescription();
}

TEST(FontList, HoldsTheFirst200FamiliesWithNamesCutOnCharacters) {
  std::vector<platform::FontFamily> families;
  // 250 families are 50 more than the list holds, so numbers 200 to 249 have to be dropped without
  // harm to the entries before them.
  for (int i = 0; i < 250; ++i) {
    platform::FontFamily family;
    family.name = "Family " + std::to_string(i);
    family.coversJapanese = i % 3 == 0;
    family.symbol = i % 3 == 1;
    families.push_back(family);
  }
  // Ten characters of three bytes take 30 bytes, and an eleventh would need 33. Index 5 lies
  // outside the three entries whose classes are checked below.
  families[5].name = "ゴシック体ゴシック体ゴシック体";  // 45 bytes
  FillFontList(families);
  EXPECT_EQ(FontListCount, 200);
  EXPECT_STREQ(FontList[199].faceName, "Family 199");
  EXPECT_STREQ(FontList[5].faceName, "ゴシック体ゴシック体");  // 30 bytes, the next character would pass 31
  // Both tables follow i % 3 from the loop above: 0 covers Japanese and gives class 1 with charset
  // 128, 1 is a symbol font with class 3 and charset 2, and 2 is neither, with class 2 and charset
  // 0.
  const int classes[3] = {1, 3, 2};
  const int charsets[3] = {128, 2, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(FontList[i].charsetClass, classes[i]);
    EXPECT_EQ(FontList[i].charset, charsets[i]);
  }
  // An empty list has to wipe the earlier entries too: the first one held class 1 until now and
  // must go back to -1.
  FillFontList({});
  EXPECT_EQ(FontListCount, 0);
  EXPECT_EQ(FontList[0].charsetClass, -1);
}

}  // namespace
