// One-line text on the back buffer: font requests, colours, the back
// buffer's text context, PrintText and its unformatted relatives.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "el/draw/el_draw.h"
#include "el/text/text_state.h"
#include "el/text/utf8_step.h"
#include "platform/clock.h"

// Keeps the current font request, colours and back-buffer context in TextState and draws single
// lines with them. BeginText or BeginTextNamed writes the request and opens the context, PutText
// draws with the font resolved at that moment, and EndText closes it. PrintText, ShowText and
// ShowFrameRate run that whole sequence themselves with fixed settings. Without a font description
// these calls draw nothing.
TextStateRecord TextState;
FrameRateRecord FrameRateState;

namespace {

constexpr size_t kFormatBuffer = 260;
constexpr uint32_t kWhite = TextRgb(255, 255, 255);
constexpr uint32_t kDarkBlue = TextRgb(0, 0, 128);

// Values other than 0 and 1 give 0, which MakeTextFont treats as not bold.
int32_t WeightValue(int32_t weight) {
  if (weight == 0) return 400;
  if (weight == 1) return 700;
  return 0;
}

// The fixed white-on-dark-blue line of PrintText and ShowText.
void ShowFixedLine(int32_t x, int32_t y, const char* text) {
  // This closes a context the caller had open, and EndText leaves none open afterwards. The font
  // request and the colours also stay as set here, so a caller must begin again and set its
  // colours before its next PutText.
  BeginText(1, 12, 0, 0, 0, 0);
  SetTextColors(kWhite, kDarkBlue, 0);
  PutText(x, y, text);
  EndText();
}

}  // namespace

// For other values the null result makes WriteFontRequest keep the face name already in the
// description.
const char* StandardFaceName(int32_t face) {
  if (face == 1) return platform::kGothicFaceName;
  if (face == 0) return platform::kMinchoFaceName;
  return nullptr;
}

platform::Surface* ObjectSurface(int object) {
  if (object < 0 || object >= kObjectCount || !elDraw::IsReady()) return nullptr;
  return ObjectTable[object].surface;
}

// Keeps at most 31 bytes plus the terminator. FillFontList cuts at the same length, so
// ListedCharset still matches a long name.
void CopyFaceName(char (&field)[32], const char* name) {
  std::string_view text = name ? std::string_view(name) : std::string_view();
  size_t length = CutUtf8(text, sizeof(field) - 1);
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

bool WriteFontRequest(const char* faceName, int32_t height, int32_t angle, int32_t weight, int32_t italic,
                      int32_t underline, uint8_t charSet) {
  elFontDescription* d = TextState.description;
  if (!d) return false;
  d->height = height;
  d->width = 0;
  // Whole degrees become tenths, 45 to 450; multiplying in 64 bits avoids signed overflow.
  d->escapement = static_cast<int32_t>(static_cast<int64_t>(angle) * 10);
  d->weight = WeightValue(weight);
  d->italic = static_cast<uint8_t>(italic);
  d->underline = static_cast<uint8_t>(underline);
  d->charSet = charSet;
  if (faceName) CopyFaceName(d->faceName, faceName);
  return true;
}

TextFont FontFromDescription() {
  const elFontDescription* d = TextState.description;
  if (!d) return {};
  return MakeTextFont(d->faceName, d->height, d->escapement, d->weight, d->italic, d->underline);
}

void OpenBackContext() {
  // The description is tested first, so no back-buffer hold is taken that CloseBackContext, which
  // goes by the open flag, would not release.
  if (!TextState.description || !elDraw::GetBackDC()) return;
  TextState.back.open = true;
  TextState.back.font = FontFromDescription();
  TextState.fontHeight = TextState.back.font.valid ? TextState.back.font.metrics.cellHeight : TextState.description->height;
}

void CloseBackContext() {
  // The flag pairs each release with one successful open, so closing twice does no harm.
  if (!TextState.back.open) return;
  TextState.back = TextContext{};
  elDraw::ReleaseBackDC();
}

TextPaint CurrentPaint() {
  TextPaint paint;
  paint.text = TextPixel(TextState.textColour);
  paint.back = TextPixel(TextState.backColour);
  paint.opaque = TextState.transparent == 0;
  return paint;
}

// Changes the stored colours themselves, and only when all three channels are below 16: (8, 8, 8)
// becomes (16, 16, 16), while (0, 0, 40) stays. ResolveSmoothLine takes a zero pixel as empty, so
// pure black text would vanish there.
void ReplaceKeyColours() {
  for (uint32_t* colour : {&TextState.textColour, &TextState.backColour}) {
    uint32_t r = *colour & 0xFF, g = (*colour >> 8) & 0xFF, b = (*colour >> 16) & 0xFF;
    if (r < 16 && g < 16 && b < 16) *colour = TextRgb(16, 16, 16);
  }
}

void BeginText(int32_t face, int32_t height, int32_t angle, int32_t weight, int32_t italic, int32_t underline) {
  if (!TextState.description) return;
  CloseBackContext();  // a second begin ends the first
  WriteFontRequest(StandardFaceName(face), height, angle, weight, italic, underline, 128);
  OpenBackContext();
}

void BeginTextNamed(const char* faceName, int32_t height, int32_t angle, int32_t weight, int32_t italic,
                    int32_t underline) {
  if (!TextState.description) return;
  CloseBackContext();
  // A null name is replaced here because WriteFontRequest would take null as a request to keep the
  // previous face.
  const char* name = faceName ? faceName : "";
  WriteFontRequest(name, height, angle, weight, italic, underline, ListedCharset(name));
  OpenBackContext();
}

void SetTextColors(uint32_t textColour, uint32_t backColour, int32_t transparent) {
  TextState.textColour = textColour;
  TextState.backColour = backColour;
  TextState.transparent = transparent;
}

void PutText(int32_t x, int32_t y, const char* text) {
  platform::Surface* back = elDraw::BackBuffer();
  if (!TextState.back.open || !back || !text) return;
  DrawTextRun(*back, x, y, TextState.back.font, text, CurrentPaint());
}

void EndText() { CloseBackContext(); }

void PrintText(int32_t x, int32_t y, const char* format, ...) {
  if (!TextState.description || !elDraw::BackBuffer() || !format) return;
  // A few bytes beyond the 260-byte text show whether the cut falls inside a
  // character; the text drawn is at most 259 bytes.
  char buffer[kFormatBuffer + 4];
  va_list arguments;
  va_start(arguments, format);
  int length = std::vsnprintf(buffer, sizeof(buffer), format, arguments);
  va_end(arguments);
  if (length < 0) return;
  // vsnprintf returns the length the full text would have had, which can exceed the buffer: 500 is
  // limited to the 263 bytes really written, then cut to 259 at most.
  size_t kept = std::min<size_t>(static_cast<size_t>(length), sizeof(buffer) - 1);
  kept = CutUtf8(std::string_view(buffer, kept), kFormatBuffer - 1);
  buffer[kept] = '\0';
  ShowFixedLine(x, y, buffer);
}

void ShowText(int32_t x, int32_t y, const char* text) {
  if (!TextState.description || !elDraw::BackBuffer() || !text) return;
  ShowFixedLine(x, y, text);
}

void ShowFrameRate() {
  FrameRateRecord& f = FrameRateState;
  uint32_t now = platform::Now();
  // Spans are measured as elapsed time, so the clock's wrap does no harm.
  if (!f.measured || now - f.spanStart >= 2000) {
    // Counts this function's own calls over a span of about two seconds: 120 calls give 60.
    f.rate = static_cast<float>(f.counter) / 2.0f;
    if (f.rate > f.highest) f.highest = f.rate;
    // A zero rate is left out, or an empty span would hold the minimum at 0 from then on.
    if (f.rate > 0.0f && f.rate < f.lowest) f.lowest = f.rate;
    f.spanStart = now;
    f.measured = true;
    f.counter = 0;
  }
  // The counter stops at 999, so the rate shown cannot exceed 499.5.
  if (f.counter < 999) ++f.counter;
  char line[64];
  std::snprintf(line, sizeof(line), "%3.1f fps ( max %3.1f / min %3.1f )", f.rate, f.highest, f.lowest);
  ShowText(0, 0, line);
}
