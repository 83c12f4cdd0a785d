#pragma once
// Helpers for the text tests: surfaces of their own, the gothic 12-pixel
// font, pictures of drawn pixels as text, and a headless screen fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"
#include "el/text/text_draw.h"
#include "el/text/text_state.h"
#include "platform/message_box.h"
#include "platform/pixels.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace texttest {

inline TextFont Gothic(int height = 12) { return MakeTextFont(platform::kGothicFaceName, height, 0, 400, 0, 0); }

inline uint16_t PixelOf(const platform::Surface& s, int x, int y) {
  return s.pixels[static_cast<size_t>(y) * (s.pitch / 2) + x];
}

inline int Count(const platform::Surface& s, uint16_t value) {
  int n = 0;
  for (uint16_t p : s.pixels) n += p == value;
  return n;
}

// Rows of the rectangle with '#' where the pixel equals set and '.' else.
inline std::vector<std::string> Picture(const platform::Surface& s, int left, int top, int width, int height,
                                        uint16_t set) {
  std::vector<std::string> rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) row += PixelOf(s, x, y) == set ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// A surface owned by the test.
struct OwnSurface {
  platform::Surface* surface;
  OwnSurface(int width, int height) : surface(platform::CreateSurface(width, height)) {}
  ~OwnSurface() { platform::ReleaseSurface(surface); }
  platform::Surface& operator*() const { return *surface; }
  platform::Surface* operator->() const { return surface; }
};

}  // namespace texttest

// The screen set up headless at 800 x 600, reports collected.
class TextScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseHeadlessWindow(true);
    platform::SetMessageBoxHook([this](const std::string&, const std::string& text) { reports.push_back(text); });
    ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
    FrameStep = 1.0f / 60.0f;
  }
  void TearDown() override {
    FreeFontDescription();
    elDraw::ReleaseAll();
    platform::SetMessageBoxHook(nullptr);
    SetTextColors(0x000000, 0xFFFFFF, 0);
  }

  static platform::Surface& Back() { return *elDraw::BackBuffer(); }
  static platform::Surface& FontSprite() { return *ObjectTable[kFontSprite].surface; }

  std::vector<std::string> reports;
};
