// The two ways a frame reaches the window, under SDL's dummy video driver
// (whose renderer is SDL's software one): the texture path and the
// window-surface path must show the same picture at every window size and
// scaling mode, and the unscaled picture is the back buffer's own colours.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/pixels.h"
#include "platform/present.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_sdl.h"
#include "tests/platform/dummy_window_fixture.h"

namespace {

using platform::PresentationPath;

// Stripes, single-pixel checks and a colour ramp, so that any column or row
// taken from the wrong place, and any channel widened wrongly, shows. The
// two-level frame keeps only black and full red and blue, colours every
// renderer widens alike.
platform::Surface Frame(int pitchPixels, bool twoLevel = false) {
  platform::Surface frame;
  frame.width = 800;
  frame.height = 600;
  frame.pitch = pitchPixels * 2;
  frame.pixels.assign(static_cast<size_t>(pitchPixels) * 600, 0);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      uint16_t p = platform::PackRgb(static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x + y));
      if (((x ^ y) & 1) != 0 && x < 100) p = 0xFFFF;
      if (y % 50 == 0) p = platform::PackRgb(255, 0, 0);
      if (twoLevel) {
        const uint16_t levels[] = {0, platform::PackRgb(255, 0, 0), platform::PackRgb(0, 0, 255),
                                   platform::PackRgb(255, 0, 255)};
        p = levels[(x < 100 ? (x ^ y) & 1 : x / 7 + y / 5 + (y % 50 == 0)) % 4];
      }
      frame.pixels[static_cast<size_t>(y) * pitchPixels + x] = p;
    }
  }
  return frame;
}

struct Shown {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  PresentationPath path = PresentationPath::None;
};

class PresentPathsTest : public DummyWindowTest {
 protected:
  void TearDown() override {
    unsetenv("POKO_PRESENTATION");
    DummyWindowTest::TearDown();
    platform::SetPixelLayout(platform::PixelLayout::Rgb565);
  }

  // Opens a window of the given size on the given path, shows one frame and
  // reads back what the window holds.
  Shown Show(const char* path, const std::string& settings, int width, int height, bool twoLevel = false,
             bool fullscreen = false) {
    Shown shown;
    setenv("POKO_PRESENTATION", path, 1);
    platform::UseSettingsTextForTesting(settings);
    platform::WindowSettings window;
    window.title = "paths";
    EXPECT_TRUE(platform::CreateMainWindow(window)) << platform::DisplayError();
    SDL_SetWindowSize(platform::sdl::Window(), width, height);
    EXPECT_TRUE(platform::SetWindowFullscreen(fullscreen));
    EXPECT_TRUE(platform::OpenPresentation(800, 600));
    shown.path = platform::CurrentPresentationPath();
    // The frame is shown twice: the first after the window's size settles.
    const platform::Surface frame = Frame(808, twoLevel);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::Ok);
    EXPECT_TRUE(platform::ReadWindowPixelsForTesting(shown.rgb, shown.width, shown.height));
    platform::DestroyMainWindow();
    platform::SetWindowFullscreen(false);
    return shown;
  }
};

// Both paths, compared pixel by pixel, each channel within `tolerance`.
void ExpectSamePicture(const Shown& texture, const Shown& surface, int tolerance) {
  ASSERT_EQ(texture.width, surface.width);
  ASSERT_EQ(texture.height, surface.height);
  ASSERT_EQ(texture.rgb.size(), surface.rgb.size());
  int worst = 0;
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < texture.rgb.size(); ++i) {
    if (texture.rgb[i] == surface.rgb[i]) continue;
    if (differing++ == 0) first = i;
    for (int shift : {0, 8, 16}) {
      const int a = static_cast<int>((texture.rgb[i] >> shift) & 255);
      const int b = static_cast<int>((surface.rgb[i] >> shift) & 255);
      worst = std::max(worst, std::abs(a - b));
    }
  }
  EXPECT_LE(worst, tolerance) << differing << " pixels differ, the first at (" << first % texture.width << ", "
                              << first / texture.width << "): " << std::hex << texture.rgb[first] << " vs "
                              << surface.rgb[first];
}

TEST_F(PresentPathsTest, TheDummyDriversSoftwareRendererTakesTheWindowSurface) {
  EXPECT_EQ(Show("auto", "", 800, 600).path, PresentationPath::WindowSurface);
  EXPECT_EQ(Show("texture", "", 800, 600).path, PresentationPath::Texture);
  EXPECT_EQ(Show("surface", "", 800, 600).path, PresentationPath::WindowSurface);
}

// On the two-level frame every pixel must be the same wherever the picture
// is a whole multiple of the frame: any pixel taken from elsewhere shows.
// On the full-colour frame SDL's software widening is at most a level off
// from ours (which repeats the top bits, as a graphics card widens), and
// where the sharp mode reduces smoothly the software renderer's coarser
// filter weights add a few levels more.
TEST_F(PresentPathsTest, BothPathsShowTheSamePictureAtEverySizeAndMode) {
  struct Case {
    const char* settings;
    int width, height;
    bool whole;  // the picture is a whole multiple of the frame
  } cases[] = {
      {"", 800, 600, true},
      {"", 1600, 1200, true},
      {"", 1200, 900, false},   // the sharp mode's reduction from 1600 x 1200
      {"", 1000, 600, true},    // wider: black columns on both sides
      {"", 820, 900, false},    // taller: black rows above and below
      {"scaling = integer\n", 1200, 900, true},
      {"scaling = integer\n", 1700, 1300, true},
      {"scaling = integer\n", 801, 601, true},
  };
  for (const Case& c : cases) {
    for (bool twoLevel : {true, false}) {
      SCOPED_TRACE(std::string(c.settings) + std::to_string(c.width) + "x" + std::to_string(c.height) +
                   (twoLevel ? " two-level" : " colour"));
      const Shown texture = Show("texture", c.settings, c.width, c.height, twoLevel);
      const Shown surface = Show("surface", c.settings, c.width, c.height, twoLevel);
      EXPECT_EQ(texture.path, PresentationPath::Texture);
      EXPECT_EQ(surface.path, PresentationPath::WindowSurface);
      EXPECT_EQ(surface.width, c.width);
      EXPECT_EQ(surface.height, c.height);
      ExpectSamePicture(texture, surface, c.whole ? (twoLevel ? 0 : 1) : 4);
    }
  }
}

TEST_F(PresentPathsTest, FullScreenShowsTheSamePictureOnBothPaths) {
  const Shown texture = Show("texture", "", 800, 600, true, true);
  const Shown surface = Show("surface", "", 800, 600, true, true);
  // The dummy driver's display is 1024 x 768: the picture fills its height.
  EXPECT_EQ(surface.width, 1024);
  EXPECT_EQ(surface.height, 768);
  ExpectSamePicture(texture, surface, 4);
}

// The window surface shows each pixel exactly; SDL's software renderer
// widens some channel values a level lower.
TEST_F(PresentPathsTest, UnscaledEachPixelIsTheBackBuffersColourWidenedToEightBits) {
  for (platform::PixelLayout layout : {platform::PixelLayout::Rgb565, platform::PixelLayout::Rgb555}) {
    platform::SetPixelLayout(layout);
    const platform::Surface frame = Frame(808);
    for (const char* path : {"texture", "surface"}) {
      SCOPED_TRACE(std::string(path) + (layout == platform::PixelLayout::Rgb565 ? " 565" : " 555"));
      const Shown shown = Show(path, "", 800, 600);
      ASSERT_EQ(shown.rgb.size(), 800u * 600u);
      int wrong = 0;
      for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
          uint8_t r = 0, g = 0, b = 0;
          platform::UnpackRgb(frame.pixels[static_cast<size_t>(y) * 808 + x], r, g, b);
          // Widening repeats the channel's top bits below it.
          const bool green6 = layout == platform::PixelLayout::Rgb565;
          const uint32_t expected = (static_cast<uint32_t>(r | r >> 5) << 16) |
                                    (static_cast<uint32_t>(green6 ? (g | g >> 6) : (g | g >> 5)) << 8) | (b | b >> 5);
          const uint32_t got = shown.rgb[static_cast<size_t>(y) * 800 + x];
          int off = 0;
          for (int shift : {0, 8, 16}) {
            off = std::max(off, std::abs(static_cast<int>((got >> shift) & 255) -
                                         static_cast<int>((expected >> shift) & 255)));
          }
          if (off > (std::string(path) == "surface" ? 0 : 1) && wrong++ == 0) {
            ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << shown.rgb[static_cast<size_t>(y) * 800 + x]
                          << " instead of " << expected;
          }
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// The window's surface has no vertical-blank wait of its own: asked for
// one, a present waits out the rest of the display's refresh period (the
// dummy display refreshes 60 times a second).
TEST_F(PresentPathsTest, TheWindowSurfaceWaitsForTheRefreshOnlyWhenAsked) {
  struct Clock {
    uint32_t now = 5000;
    std::vector<uint32_t> sleeps;
  } clock;
  platform::ClockHooks hooks;
  hooks.now = [](void* c) { return static_cast<Clock*>(c)->now; };
  hooks.sleep = [](void* c, uint32_t ms) {
    static_cast<Clock*>(c)->sleeps.push_back(ms);
    static_cast<Clock*>(c)->now += ms;
  };
  hooks.context = &clock;
  setenv("POKO_PRESENTATION", "surface", 1);
  platform::WindowSettings window;
  window.title = "refresh";
  ASSERT_TRUE(platform::CreateMainWindow(window)) << platform::DisplayError();
  ASSERT_TRUE(platform::OpenPresentation(800, 600));
  platform::SetClockHooks(hooks);
  const platform::Surface frame = Frame(800);
  EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::Ok);
  EXPECT_EQ(platform::Present(frame, false), platform::PresentResult::Ok);
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_EQ(platform::Present(frame, true), platform::PresentResult::Ok);
  clock.now += 10;  // a frame's work
  EXPECT_EQ(platform::Present(frame, true), platform::PresentResult::Ok);
  clock.now += 30;  // a long frame: nothing left to wait
  EXPECT_EQ(platform::Present(frame, true), platform::PresentResult::Ok);
  platform::SetClockHooks(platform::ClockHooks());
  EXPECT_EQ(clock.sleeps, (std::vector<uint32_t>{16, 6}));
}

}  // namespace
