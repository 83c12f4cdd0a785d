// The desktop density from the X resources.
#include "platform/display_density.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayDensityTest, ReadsXftDpiFromTheResources) {
  const std::pair<const char*, float> cases[] = {
      {"Xft.dpi:\t192\n", 192.0f},
      {"Xft.antialias:\t1\nXft.dpi: 144.5\nXft.hinting:\t1\n", 144.5f},
      {"Xft.dpi: 96\nXft.dpi: 288\n", 288.0f},  // the last line holds
      {"", 0.0f},
      {nullptr, 0.0f},
      {"Xft.dpi: lots\n", 0.0f},
      {"Xft.dpi: -96\n", 0.0f},
      {"Xft.dpi:\n", 0.0f},
      {"xterm*Xft.dpi: 200\n", 0.0f},  // another program's resource
  };
  for (auto [text, dpi] : cases) EXPECT_EQ(platform::XftDpiFromResources(text), dpi) << (text ? text : "null");
}

}  // namespace
