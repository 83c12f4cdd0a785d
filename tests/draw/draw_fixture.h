#pragma once
// A drawing layer set up headless on an 800 x 600 back buffer, with its own
// program folder for picture files and the error reports collected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/pixels.h"
#include "platform/window.h"
#include "tests/pixels/bmp_builder.h"

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override { StartLayer(platform::PixelLayout::Rgb565); }

  void TearDown() override {
    elDraw::ReleaseAll();
    elDraw::SetColorKey(0);
    platform::SetMessageBoxHook(nullptr);
    platform::OverrideExecutableDir("");
    platform::SetPixelLayout(platform::PixelLayout::Rgb565);
    platform::SetDesktopDepth(16);
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  // Sets the layer up afresh in the given layout; the program folder and the
  // collected reports start empty.
  void StartLayer(platform::PixelLayout layout) {
    elDraw::ReleaseAll();
    platform::UseHeadlessWindow(true);
    platform::SetPixelLayout(layout);
    if (folder.empty()) {
      static int counter = 0;
      folder = (std::filesystem::temp_directory_path() /
                ("poko_draw_" + std::to_string(getpid()) + "_" + std::to_string(++counter)))
                   .string();
      std::filesystem::create_directories(folder + "/BMP");
    }
    platform::OverrideExecutableDir(folder + "/");
    reports.clear();
    platform::SetMessageBoxHook(
        [this](const std::string&, const std::string& text) { reports.push_back(text); });
    elDraw::SetColorKey(0);
    ASSERT_EQ(elDraw::Screen(800, 600, 1), 1);
  }

  // Writes a 24-bit picture (0xRRGGBB, rows top to bottom) into the program
  // folder under a path with "/" separators.
  void WritePicture(const std::string& path, int width, int height,
                    const std::vector<uint32_t>& rgb) {
    ASSERT_TRUE(bmptest::WriteFile(folder + "/" + path, bmptest::Build24(width, height, rgb)));
  }

  // A picture of one colour.
  void WriteSolid(const std::string& path, int width, int height, uint32_t rgb) {
    WritePicture(path, width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, rgb));
  }

  static uint16_t BackPixel(int x, int y) {
    const platform::Surface* back = elDraw::BackBuffer();
    return back->pixels[static_cast<size_t>(y) * back->width + x];
  }

  static uint16_t ObjectPixel(int object, int x, int y) {
    const platform::Surface* s = ObjectTable[object].surface;
    return s->pixels[static_cast<size_t>(y) * s->width + x];
  }

  // Writes an object's pixels as the library's own writers do, between Lock
  // and Unlock, so the keyed copy sees the change. write(pixels, width).
  template <class Write>
  static void WritePixels(int object, Write write) {
    platform::Surface* s = ObjectTable[object].surface;
    int pitch = 0;
    uint16_t* pixels = platform::Lock(*s, pitch);
    write(pixels, s->width);
    platform::Unlock(*s);
  }

  static void FillBack(uint16_t value) {
    platform::Surface* back = elDraw::BackBuffer();
    int pitch = 0;
    uint16_t* pixels = platform::Lock(*back, pitch);
    std::fill_n(pixels, back->pixels.size(), value);
    platform::Unlock(*back);
  }

  static int CountBack(uint16_t value) {
    const platform::Surface* back = elDraw::BackBuffer();
    return static_cast<int>(std::count(back->pixels.begin(), back->pixels.end(), value));
  }

  std::string folder;
  std::vector<std::string> reports;
};
