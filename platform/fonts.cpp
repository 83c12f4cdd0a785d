// The table of opened faces and the resolution of the library's face names
// to them. A name is looked up once; later requests hit the name cache.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "platform/font_internal.h"

namespace platform {
namespace {

using fontinternal::FontFile;

struct OpenFace {
  FontFile file;
  FT_Face face = nullptr;
};

// Kept apart from -1, which is a finished search that found no font; that answer is remembered
// too, so the search is not repeated.
constexpr int kNotLookedUp = -2;

FT_Library Library = nullptr;
// A face number is an index into this table. Entries are only appended until ReleaseFonts empties
// it, so numbers handed out stay valid until then.
std::vector<OpenFace> Faces;
std::map<std::string, int> FaceByName;
int Gothic = kNotLookedUp;

bool StartLibrary() {
  if (Library) return true;
  return FT_Init_FreeType(&Library) == 0;
}

// The face number of a file, opening it the first time; -1 when FreeType
// cannot read it.
int OpenFile(const FontFile& file) {
  // Names that lead to the same file share one face number. The index is compared as well because
  // one font file can hold several faces.
  for (size_t i = 0; i < Faces.size(); ++i) {
    if (Faces[i].file.path == file.path && Faces[i].file.index == file.index) return static_cast<int>(i);
  }
  if (!StartLibrary()) return -1;
  FT_Face face = nullptr;
  if (FT_New_Face(Library, file.path.c_str(), file.index, &face) != 0) return -1;
  if (!face->charmap) FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  Faces.push_back({file, face});
  return static_cast<int>(Faces.size()) - 1;
}

int LookUpGothic() {
  FontFile file;
  int face = -1;
  if (fontinternal::FindJapaneseFile(false, file)) face = OpenFile(file);
  // Also reached when a Japanese file was found but FreeType could not open it.
  if (face < 0 && fontinternal::FindAnyFile(file)) face = OpenFile(file);
  return face;
}

int LookUp(const std::string& name) {
  FontFile file;
  int face = -1;
  if (name == kGothicFaceName) return GothicFontFace();
  if (name == kMinchoFaceName) {
    if (fontinternal::FindJapaneseFile(true, file)) face = OpenFile(file);
  } else if (fontinternal::FindFamilyFile(name, file)) {
    face = OpenFile(file);
  }
  // Covers both a name without a match and a file that did not open; the result is still -1 when
  // there is no gothic face either.
  return face >= 0 ? face : GothicFontFace();
}

}  // namespace

int GothicFontFace() {
  if (Gothic == kNotLookedUp) Gothic = LookUpGothic();
  return Gothic;
}

int FindFontFace(const std::string& faceName) {
  auto found = FaceByName.find(faceName);
  if (found != FaceByName.end()) return found->second;
  int face = LookUp(faceName);
  // A fallback is stored under the requested name too, so an unknown name is searched for once.
  FaceByName.emplace(faceName, face);
  return face;
}

std::string FontFaceFamily(int face) {
  if (face < 0 || face >= static_cast<int>(Faces.size())) return "";
  return Faces[face].file.family;
}

std::vector<FontFamily> ListFontFamilies(size_t maxCount) { return fontinternal::ListFamilies(maxCount); }

void ReleaseFonts() {
  // The order matters: cached glyphs and sizes go while their faces are open, and faces close
  // before the library that owns them. Earlier face numbers mean nothing afterwards, since
  // numbering restarts at 0.
  fontinternal::ClearGlyphCache();
  for (OpenFace& open : Faces) FT_Done_Face(open.face);
  Faces.clear();
  FaceByName.clear();
  Gothic = kNotLookedUp;
  if (Library) FT_Done_FreeType(Library);
  Library = nullptr;
  fontinternal::FinishLookup();
}

namespace fontinternal {

FT_FaceRec_* OpenedFace(int face) {
  if (face < 0 || face >= static_cast<int>(Faces.size())) return nullptr;
  return Faces[face].face;
}

}  // namespace fontinternal
}  // namespace platform
