// Finding fonts through the font configuration: the Japanese gothic and
// mincho faces, families by name, and the list of installed families.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>

#include "platform/font_internal.h"

namespace platform::fontinternal {
namespace {

// Characters every Japanese face must have: kana, common kanji and the
// full-width punctuation of the game's own texts ("あたった！！", "当たった",
// "追従").
constexpr FcChar32 kJapaneseSamples[] = {
    0x3042, 0x305F, 0x3063, 0x30A2, 0x5F53, 0x8FFD, 0x5F93, 0x6F22, 0x3001, 0x3002, 0xFF01,
};

bool Started = false;

bool Initialized() {
  if (!Started) Started = FcInit() == FcTrue;
  return Started;
}

bool CoversJapanese(FcPattern* font) {
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && charset) {
    for (FcChar32 c : kJapaneseSamples) {
      if (!FcCharSetHasChar(charset, c)) return false;
    }
    return true;
  }
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch && langs) {
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
  }
  return false;
}

bool HasFamily(FcPattern* font, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
  }
  return false;
}

bool ReadFile(FcPattern* font, FontFile& file) {
  FcChar8* path = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || !path) return false;
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  FcChar8* family = nullptr;
  file.path = reinterpret_cast<const char*>(path);
  file.index = index;
  file.family = FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family
                    ? reinterpret_cast<const char*>(family)
                    : "";
  return true;
}

// A pattern asking for a family, substituted as the configuration wants.
FcPattern* MakeRequest(const char* family, bool japanese) {
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return nullptr;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (japanese) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

// The configuration's best match for a family; with sameFamily only a match
// that really is that family counts.
bool MatchFile(const char* family, bool sameFamily, FontFile& file) {
  if (!Initialized()) return false;
  FcPattern* request = MakeRequest(family, false);
  if (!request) return false;
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, request, &result);
  bool found = false;
  if (match) {
    found = (!sameFamily || HasFamily(match, family)) && ReadFile(match, file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(request);
  return found;
}

}  // namespace

void FinishLookup() {
  if (Started) FcFini();
  Started = false;
}

bool FindJapaneseFile(bool mincho, FontFile& file) {
  if (!Initialized()) return false;
  FcPattern* request = MakeRequest(mincho ? "serif" : "sans-serif", true);
  if (!request) return false;
  FcResult result = FcResultNoMatch;
  // The sorted list starts with the configuration's own choice; the first
  // entry that really covers Japanese wins (the configuration substitutes
  // freely, so its first choice may be a Latin face).
  FcFontSet* sorted = FcFontSort(nullptr, request, FcTrue, nullptr, &result);
  bool found = false;
  if (sorted) {
    for (int i = 0; i < sorted->nfont && !found; ++i) {
      FcPattern* font = sorted->fonts[i];
      if (CoversJapanese(font)) found = ReadFile(font, file);
    }
    FcFontSetDestroy(sorted);
  }
  FcPatternDestroy(request);
  return found;
}

bool FindFamilyFile(const std::string& family, FontFile& file) {
  if (family.empty()) return false;
  return MatchFile(family.c_str(), true, file);
}

bool FindAnyFile(FontFile& file) { return MatchFile("sans-serif", false, file); }

std::vector<FontFamily> ListFamilies(size_t maxCount) {
  std::vector<FontFamily> families;
  if (!Initialized() || maxCount == 0) return families;
  FcPattern* all = FcPatternCreate();
  FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, FC_LANG, FC_SYMBOL, nullptr);
  FcFontSet* fonts = (all && fields) ? FcFontList(nullptr, all, fields) : nullptr;
  std::map<std::string, FontFamily> byName;
  if (fonts) {
    for (int i = 0; i < fonts->nfont; ++i) {
      FcPattern* font = fonts->fonts[i];
      FcChar8* name = nullptr;
      if (FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch || !name || !*name) continue;
      FontFamily& entry = byName[reinterpret_cast<const char*>(name)];
      entry.name = reinterpret_cast<const char*>(name);
      entry.coversJapanese = entry.coversJapanese || CoversJapanese(font);
      FcBool symbol = FcFalse;
      if (FcPatternGetBool(font, FC_SYMBOL, 0, &symbol) == FcResultMatch && symbol) entry.symbol = true;
    }
    FcFontSetDestroy(fonts);
  }
  if (fields) FcObjectSetDestroy(fields);
  if (all) FcPatternDestroy(all);
  for (auto& [name, family] : byName) {
    if (families.size() >= maxCount) break;
    families.push_back(family);
  }
  return families;
}

}  // namespace platform::fontinternal
