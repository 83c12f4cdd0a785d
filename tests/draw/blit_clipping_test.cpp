// Copies: the clipping against the clip rectangle, the refusal of whatever
// still reaches outside a surface, keyed and unkeyed copies, copies into
// objects and out of the back buffer, and bad object numbers.
#include "tests/draw/draw_fixture.h"

namespace {

// Draws one known sprite to the back buffer or into objects and reads the pixels back. Every
// sprite pixel has its own value, so a copy shifted by a single row or column shows up. Most tests
// first fill the target with a background value the sprite does not contain, then count what is
// left of it, which also catches pixels written outside the expected area. The sprite is made
// again for each test, so a test may overwrite it.
class BlitTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // A 32 x 32 sprite whose pixel (i, j) is 0x4000 + 64 j + i; row 0,
    // column 0 is black (the key).
    std::vector<uint32_t> rgb;
    for (int j = 0; j < 32; ++j) {
      for (int i = 0; i < 32; ++i) rgb.push_back(i == 0 && j == 0 ? 0 : 0x0000FF);
    }
    // The blue in the file is only a placeholder that differs from the key; the values the tests
    // compare are written straight into the surface below.
    WritePicture("BMP/sprite.bmp", 32, 32, rgb);
    sprite = elDraw::LoadObject("BMP\\sprite.bmp", 2);
    ASSERT_EQ(sprite, 4);
    WritePixels(sprite, [](uint16_t* pixels, int width) {
      for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 32; ++i) {
          // Pixel (0, 0) is passed over so that it stays black and remains the one keyed pixel.
          if (i || j) pixels[j * width + i] = static_cast<uint16_t>(0x4000 + 64 * j + i);
        }
      }
    });
  }

  // Must match the formula in SetUp. It does not hold for (0, 0), which is black in the sprite and
  // not 0x4000.
  static uint16_t SpritePixel(int i, int j) { return static_cast<uint16_t>(0x4000 + 64 * j + i); }

  int sprite = 0;
};

TEST_F(BlitTest, ClipsAgainstTheClipRectangle) {
  struct Case {
    const char* label;
    int x, y;
    // The upper bounds are exclusive, and equal bounds mean nothing is visible. At x = -10, column
    // 10 lands on screen column 0.
    int i0, i1, j0, j1;  // sprite columns and rows expected on screen
  } cases[] = {
      {"inside", 100, 100, 0, 32, 0, 32},
      {"x = -10 shows columns 10..31", -10, 50, 10, 32, 0, 32},
      {"x = 790 shows columns 0..9", 790, 50, 0, 10, 0, 32},
      {"y = -5", 50, -5, 0, 32, 5, 32},
      {"y = 590", 50, 590, 0, 32, 0, 10},
      {"top-left corner", -31, -31, 31, 32, 31, 32},
      {"bottom-right corner", 799, 599, 0, 1, 0, 1},
      {"wholly left", -32, 10, 0, 0, 0, 0},
      {"wholly right", 800, 10, 0, 0, 0, 0},
      {"wholly above", 10, -32, 0, 0, 0, 0},
      {"wholly below", 10, 600, 0, 0, 0, 0},
      {"far away", -2000000000, 2000000000, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FillBack(0x0101);
    elDraw::Draw(c.x, c.y, sprite, 0, 0, 32, 32);
    int expected = 0;
    for (int j = c.j0; j < c.j1; ++j) {
      for (int i = c.i0; i < c.i1; ++i) {
        if (i == 0 && j == 0) {
          ASSERT_EQ(BackPixel(c.x, c.y), 0x0101);  // the key leaves the background
          continue;
        }
        ASSERT_EQ(BackPixel(c.x + i, c.y + j), SpritePixel(i, j)) << i << "," << j;
        ++expected;
      }
    }
    // The key pixel is not in the expected count: fully inside, 1023 pixels change and not 1024.
    EXPECT_EQ(CountBack(0x0101), 800 * 600 - expected);
  }
}

TEST_F(BlitTest, ClipsAgainstAMovedClipRectangleAndSourceOffsets) {
  FillBack(0x0101);
  elDraw::SetClip(100, 100, 110, 120);
  // The copy would cover x 95..120 and y 90..119, more than the clip on its left, top and right.
  // Screen pixel (100, 100) must therefore show column 4 + 5 = 9 and row 2 + 10 = 12.
  elDraw::Draw(95, 90, sprite, 4, 2, 30, 32);  // source columns 4.., rows 2..
  for (int y = 100; y < 120; ++y) {
    for (int x = 100; x < 110; ++x) {
      ASSERT_EQ(BackPixel(x, y), SpritePixel(4 + x - 95, 2 + y - 90));
    }
  }
  EXPECT_EQ(CountBack(0x0101), 800 * 600 - 10 * 20);
  // TearDown does not reset the clip, so the test puts the full screen back itself.
  elDraw::SetClip(0, 0, 800, 600);
}

TEST_F(BlitTest, SourceRectanglesOutsideThePictureDrawNothing) {
  // A bad source rectangle is refused whole, not trimmed: {24, 0, 40, 8} still has eight good
  // columns, yet none is drawn. The list also holds a reversed and an empty rectangle.
  const struct {
    int left, top, right, bottom;
  } rects[] = {{-8, 0, 8, 8}, {0, -1, 8, 8}, {24, 0, 40, 8}, {0, 30, 8, 33}, {8, 8, 4, 16},
               {640, 0, 648, 8}, {0, 0, 0, 32}};
  for (auto r : rects) {
    FillBack(0x0101);
    elDraw::Draw(100, 100, sprite, r.left, r.top, r.right, r.bottom);
    elDraw::DrawNoKey(100, 100, sprite, r.left, r.top, r.right, r.bottom);
    EXPECT_EQ(CountBack(0x0101), 800 * 600) << r.left << "," << r.top;
  }
}

TEST_F(BlitTest, NoKeyCopiesTheKeyPixelToo) {
  FillBack(0x0101);
  elDraw::DrawNoKey(10, 10, sprite, 0, 0, 2, 1);
  EXPECT_EQ(BackPixel(10, 10), 0);
  EXPECT_EQ(BackPixel(11, 10), SpritePixel(1, 0));
}

TEST_F(BlitTest, CopiesIntoAnObjectAreClippedByTheScreenNotTheObject) {
  const int room = elDraw::CreateObject(768, 576, 2);
  struct Case {
    // At 736 the sprite ends exactly at the object's edge, 768. At 737 it ends at 769, inside the
    // 800-wide screen and so not clipped, but outside the object, and the whole copy is refused.
    // At -10 the screen clip leaves 22 columns starting at 0, which fit.
    int x;
    bool drawn;
  } cases[] = {{736, true}, {737, false}, {750, false}, {768, false}, {780, false}, {-10, true}};
  for (const Case& c : cases) {
    elDraw::ClearObject(room);
    elDraw::DrawToObject(room, c.x, 100, sprite, 0, 0, 32, 32);
    const platform::Surface* s = ObjectTable[room].surface;
    const bool drawn = std::count(s->pixels.begin(), s->pixels.end(), 0) != 768 * 576;
    EXPECT_EQ(drawn, c.drawn) << "x = " << c.x;
  }
  // Keyed and unkeyed copies between objects, one object onto itself too.
  elDraw::ClearObject(room);
  WritePixels(room, [](uint16_t* pixels, int) { pixels[0] = 0x2222; });
  elDraw::DrawToObject(room, 0, 0, sprite, 0, 0, 2, 1);
  EXPECT_EQ(ObjectPixel(room, 0, 0), 0x2222);
  EXPECT_EQ(ObjectPixel(room, 1, 0), SpritePixel(1, 0));
  elDraw::DrawToObjectNoKey(room, 0, 0, sprite, 0, 0, 2, 1);
  EXPECT_EQ(ObjectPixel(room, 0, 0), 0);
  // Source and target overlap by 30 columns. Each pixel must receive the old value of its left
  // neighbour; a plain copy from left to right would spread the black of column 0 along the whole
  // row.
  elDraw::DrawToObjectNoKey(sprite, 1, 0, sprite, 0, 0, 31, 1);
  EXPECT_EQ(ObjectPixel(sprite, 1, 0), 0);
  EXPECT_EQ(ObjectPixel(sprite, 31, 0), SpritePixel(30, 0));
}

TEST_F(BlitTest, CopyScreenToObjectTakesABackBufferRectangle) {
  const int room = elDraw::CreateObject(768, 576, 2);
  FillBack(0x0101);
  elDraw::Draw(16, 12, sprite, 0, 0, 32, 32);
  // The rectangle is 784 - 16 = 768 by 588 - 12 = 576, exactly the object's size, and its corner
  // is where the sprite was drawn, so sprite and object coordinates agree.
  elDraw::CopyScreenToObject(room, 16, 12, 784, 588);
  EXPECT_EQ(ObjectPixel(room, 0, 0), 0x0101);
  EXPECT_EQ(ObjectPixel(room, 5, 3), SpritePixel(5, 3));
  EXPECT_EQ(ObjectPixel(room, 767, 575), 0x0101);
  // A rectangle past the back buffer or larger than the object is refused.
  elDraw::ClearObject(room);
  elDraw::CopyScreenToObject(room, 100, 100, 900, 200);
  elDraw::CopyScreenToObject(room, 0, 0, 800, 600);
  elDraw::CopyScreenToObject(room, -1, 0, 100, 100);
  const platform::Surface* s = ObjectTable[room].surface;
  EXPECT_EQ(std::count(s->pixels.begin(), s->pixels.end(), 0), 768 * 576);
}

TEST_F(BlitTest, BadObjectNumbersAndFreeEntriesDrawNothing) {
  FillBack(0x0101);
  // The sprite is the only object this test loads, at number 4, so 77 stands for an entry within
  // the table that holds nothing.
  for (int n : {-1, 512, 100000, 77, -100000}) {
    elDraw::Draw(0, 0, n, 0, 0, 8, 8);
    elDraw::DrawNoKey(0, 0, n, 0, 0, 8, 8);
    elDraw::DrawToObject(n, 0, 0, sprite, 0, 0, 8, 8);
    elDraw::DrawToObject(sprite, 0, 0, n, 0, 0, 8, 8);
    elDraw::DrawToObjectNoKey(n, 0, 0, n, 0, 0, 8, 8);
    elDraw::CopyScreenToObject(n, 0, 0, 8, 8);
  }
  EXPECT_EQ(CountBack(0x0101), 800 * 600);
  // Refusals are silent: no error message box is raised for a bad number.
  EXPECT_TRUE(reports.empty());
}

}  // namespace
