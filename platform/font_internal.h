#pragma once
// Shared between the font lookup (font configuration), the face table and the
// glyph renderer. Only platform sources include this.
#include <string>
#include <vector>

#include "platform/fonts.h"

struct FT_FaceRec_;

namespace platform::fontinternal {

struct FontFile {
  std::string path;
  int index = 0;
  std::string family;
};

// Lets the font configuration go; the next lookup loads it again.
void FinishLookup();

// A Japanese face: the gothic (sans-serif) or the mincho (serif) kind. The
// result really covers Japanese; false when no installed font does.
bool FindJapaneseFile(bool mincho, FontFile& file);
// The installed family of that name (compared without regard to case);
// false when the font configuration would only substitute another family.
bool FindFamilyFile(const std::string& family, FontFile& file);
// Whatever face the configuration offers first, for a machine without
// Japanese fonts; false when there is no font at all.
bool FindAnyFile(FontFile& file);
std::vector<FontFamily> ListFamilies(size_t maxCount);

// The opened face of a face number, or nullptr.
FT_FaceRec_* OpenedFace(int face);
// Drops every cached glyph and size (the faces are about to close).
void ClearGlyphCache();

}  // namespace platform::fontinternal
