// PNG pictures in the object table: loaded and swapped like BMP pictures,
// with their fully transparent pixels keyed out whatever colour they held.
#include <string>
#include <vector>

#include "el/text/el_text.h"
#include "platform/png_file.h"
#include "tests/draw/draw_fixture.h"

namespace {

class PngPicturesTest : public DrawTest {
 protected:
  // 3 x 2 pixels: red, transparent (holding a colour), half-transparent
  // green; blue, transparent white, opaque black.
  void WriteSample(const std::string& path) {
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 10, 20, 30, 0,   0, 255, 0, 128,
                                       0,   0, 255, 255, 255, 255, 255, 0, 0, 0, 0, 255};
    std::string error;
    ASSERT_TRUE(platform::WritePngFile(folder + "/" + path, 3, 2, 4, rgba.data(), error)) << error;
  }
};

TEST_F(PngPicturesTest, TransparentPixelsTakeTheColourTheEntryIsKeyedOn) {
  const struct {
    const char* name;
    bool corner;
    uint32_t key;      // 0x00BBGGRR
    uint16_t filled;   // what the transparent pixels hold
  } cases[] = {
      {"black key", false, 0, platform::PackRgb(0, 0, 0)},
      {"magenta key", false, TextRgb(255, 0, 255), platform::PackRgb(255, 0, 255)},
      {"near-white key", false, TextRgb(250, 240, 230), platform::PackRgb(250, 240, 230)},
      {"corner key (the top-left pixel is red)", true, 0, platform::PackRgb(255, 0, 0)},
  };
  WriteSample("BMP/sample.png");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.corner) {
      elDraw::SetCornerColorKey();
    } else {
      elDraw::SetColorKey(c.key);
    }
    const int object = elDraw::LoadObject("BMP\\sample.png", 2);
    ASSERT_GT(object, 0);
    EXPECT_EQ(ObjectTable[object].width, 3);
    EXPECT_EQ(ObjectTable[object].height, 2);
    EXPECT_EQ(ObjectPixel(object, 1, 0), c.filled);
    EXPECT_EQ(ObjectPixel(object, 1, 1), c.filled);
    // Everything else is drawn as a BMP's pixel would be, alpha aside.
    EXPECT_EQ(ObjectPixel(object, 0, 0), platform::PackRgb(255, 0, 0));
    EXPECT_EQ(ObjectPixel(object, 2, 0), platform::PackRgb(0, 255, 0));
    EXPECT_EQ(ObjectPixel(object, 0, 1), platform::PackRgb(0, 0, 255));
    EXPECT_EQ(ObjectPixel(object, 2, 1), platform::PackRgb(0, 0, 0));
    // A keyed copy leaves the destination under the transparent pixels.
    elDraw::FillRect(0, 0, 10, 10, platform::PackRgb(90, 90, 90));
    elDraw::Draw(0, 0, object, 0, 0, 3, 2);
    EXPECT_EQ(BackPixel(1, 0), platform::PackRgb(90, 90, 90));
    EXPECT_EQ(BackPixel(1, 1), platform::PackRgb(90, 90, 90));
    EXPECT_EQ(BackPixel(2, 0), platform::PackRgb(0, 255, 0));
    elDraw::ReleaseObject(object);
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(PngPicturesTest, SwapAndAnyLetterCaseReadPng) {
  WriteSolid("BMP/solid.bmp", 5, 5, 0xFFFFFF);
  WriteSample("BMP/SAMPLE.PNG");
  const int object = elDraw::LoadObject("BMP\\solid.bmp", 2);
  ASSERT_EQ(elDraw::SwapObject("bmp\\sample.png", object, 2), 1);
  EXPECT_EQ(ObjectTable[object].width, 3);
  EXPECT_EQ(ObjectTable[object].height, 2);
  EXPECT_EQ(ObjectPixel(object, 1, 0), platform::PackRgb(0, 0, 0));
  EXPECT_TRUE(reports.empty());
}

TEST_F(PngPicturesTest, TheNameDecidesTheFormatAndABrokenFileIsReported) {
  WriteSolid("BMP/bitmap.png", 2, 2, 0xFFFFFF);  // a BMP file under a PNG name
  WriteSample("BMP/picture.bmp");                // and the other way round
  EXPECT_EQ(elDraw::LoadObject("BMP\\bitmap.png", 2), 0);
  EXPECT_EQ(elDraw::LoadObject("BMP\\picture.bmp", 2), 0);
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(ObjectTable[4].surface, nullptr);
}

}  // namespace
