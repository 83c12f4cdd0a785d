// The font description's lifetime and the list of installed fonts.
#include "el/text/font_list.h"

#include <cstring>
#include <string_view>

#include "el/draw/el_draw.h"
#include "el/text/text_state.h"
#include "el/text/utf8_step.h"

elFontListEntry FontList[kFontListSize];
int32_t FontListCount = 0;

void FillFontList(const std::vector<platform::FontFamily>& families) {
  for (elFontListEntry& entry : FontList) entry = elFontListEntry{};
  FontListCount = 0;
  for (const platform::FontFamily& family : families) {
    if (FontListCount >= kFontListSize) break;
    elFontListEntry& entry = FontList[FontListCount];
    size_t length = CutUtf8(family.name, 31);
    std::memcpy(entry.faceName, family.name.data(), length);
    entry.faceName[length] = '\0';
    if (family.coversJapanese) {
      entry.charsetClass = 1, entry.charset = 128;
    } else if (family.symbol) {
      entry.charsetClass = 3, entry.charset = 2;
    } else {
      entry.charsetClass = 2, entry.charset = 0;
    }
    ++FontListCount;
  }
}

void EnumerateFonts() {
  // A second screen set-up starts the text layer afresh.
  CloseBackContext();
  TextState.smooth = TextContext{};
  delete TextState.description;
  TextState.description = new elFontDescription{};
  // The back buffer is held while the list is read, as for any text work;
  // listing needs no surface, so it goes ahead either way.
  bool held = elDraw::GetBackDC() != 0;
  FillFontList(platform::ListFontFamilies(kFontListSize));
  if (held) elDraw::ReleaseBackDC();
  boxAutoShow = 1;
}

void FreeFontDescription() {
  if (!TextState.description) return;
  CloseBackContext();
  TextState.smooth = TextContext{};
  delete TextState.description;
  TextState.description = nullptr;
  platform::ReleaseFonts();
}

const elFontDescription* GetFontDescription() { return TextState.description; }

uint8_t ListedCharset(const char* faceName) {
  char wanted[32];
  CopyFaceName(wanted, faceName);
  for (int i = 0; i < FontListCount; ++i) {
    if (std::strcmp(FontList[i].faceName, wanted) == 0) return FontList[i].charset;
  }
  return 128;
}
