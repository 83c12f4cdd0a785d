// The generated pictures, read back from the program folder the way the game
// reads them: their sizes, the rules of their colour keys in 16 bits, that
// every cell the game draws shows something, and the few places where a
// picture has to line up with the game's own numbers (the frame's play
// area, where the swing catches, the charge's strike point, the field's
// centre, the arrows' directions). Also: the generator gives the same bytes
// every run, and the committed window icon is what it makes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/bitmap.h"

namespace {

enum class Key { Black, Corner };

struct Rect {
  int x, y, w, h;
};

struct Picture {
  std::string path;
  int minW, minH;
  Key key;
  std::vector<Rect> drawn;  // every area the game copies out of it
};

// Cells (c, r) of size cw x ch for c in [c0, c1] and r in [r0, r1].
std::vector<Rect> Cells(int cw, int ch, int c0, int c1, int r0, int r1) {
  std::vector<Rect> out;
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) out.push_back({c * cw, r * ch, cw, ch});
  return out;
}

std::vector<Rect> Join(std::vector<Rect> a, const std::vector<Rect>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> kAll = {
      {"BMP/en.BMP", 1, 1, Key::Black, {}},
      {"BMP/en1.BMP", 1, 1, Key::Black, {}},
      {"BMP/waku.BMP", 800, 600, Key::Black, {{0, 0, 800, 12}}},
      {"BMP/item.bmp", 96, 48, Key::Black, Cells(48, 48, 0, 1, 0, 0)},
      {"BMP/biribiri.bmp", 250, 250, Key::Black, {{0, 0, 250, 250}}},
      {"BMP/g_a1.bmp", 48, 32, Key::Black, {{0, 0, 48, 32}}},
      {"BMP/g_a2.bmp", 32, 48, Key::Black, {{0, 0, 32, 48}}},
      {"bmp/Ya.bmp", 48, 12, Key::Black, Cells(12, 12, 0, 3, 0, 0)},
      {"bmp/atya.bmp", 240, 240, Key::Black, Cells(48, 48, 0, 4, 0, 4)},
      {"bmp/tate1.bmp", 96, 240, Key::Black, Join(Cells(48, 48, 0, 1, 0, 0), Cells(48, 48, 0, 1, 4, 4))},
      {"bmp/enemy00_00.bmp", 384, 240, Key::Corner, Join(Cells(48, 48, 0, 6, 0, 3), Cells(48, 48, 0, 7, 4, 4))},
      {"bmp/enemy00_01.bmp", 384, 240, Key::Corner, Join(Cells(48, 48, 0, 6, 0, 3), Cells(48, 48, 0, 7, 4, 4))},
      // Only the rows of the head cells below 146 (136 in the second pose) reach the screen.
      {"bmp/boss01/dragon_head.bmp", 540, 250, Key::Corner, {{0, 146, 180, 104}, {360, 136, 180, 114}}},
      {"bmp/boss01/dragon_haba00.bmp", 600, 250, Key::Corner, {{0, 0, 600, 250}}},
      {"bmp/boss01/dragon_haba01.bmp", 600, 250, Key::Corner, {{0, 0, 600, 250}}},
      {"bmp/boss01/dragon_haba02.bmp", 600, 250, Key::Corner, {{0, 0, 600, 250}}},
      {"BMP/princess.bmp", 1152, 768, Key::Corner, Join(Cells(96, 96, 0, 8, 0, 7), Cells(96, 96, 11, 11, 0, 3))},
      {"BMP/damenzu_00.bmp", 504, 336, Key::Corner, Join(Cells(56, 56, 0, 8, 0, 3), Cells(56, 56, 0, 7, 4, 5))},
      {"BMP/damenzu_01.bmp", 504, 336, Key::Corner, Join(Cells(56, 56, 0, 8, 0, 3), Cells(56, 56, 0, 7, 4, 5))},
      {"BMP/damenzu_02.bmp", 504, 336, Key::Corner, Join(Cells(56, 56, 0, 8, 0, 3), Cells(56, 56, 0, 7, 4, 5))},
      {"BMP/damenzu_ef00.bmp", 448, 112, Key::Corner, Cells(56, 56, 0, 7, 0, 1)},
  };
  return kAll;
}

std::string ProgramFile(const std::string& name) { return std::string(POKO_PROGRAM_DIR) + "/" + name; }

platform::Image Load(const std::string& name) {
  platform::Image image;
  EXPECT_TRUE(platform::LoadBmpFile(ProgramFile(name), image)) << name;
  return image;
}

uint32_t PixelAt(const platform::Image& im, int x, int y) { return im.rgb[static_cast<size_t>(y) * im.width + x]; }

// The 5-5-5 reduction: two colours that agree here are one colour to the key.
uint32_t Reduced(uint32_t rgb) { return ((rgb >> 19) & 31) << 10 | ((rgb >> 11) & 31) << 5 | ((rgb >> 3) & 31); }

// Whether the game shows this pixel of a picture.
bool Shown(const platform::Image& im, int x, int y, Key key) {
  uint32_t c = PixelAt(im, x, y);
  if (key == Key::Black) return c != 0;
  return Reduced(c) != Reduced(PixelAt(im, 0, 0));
}

int ShownIn(const platform::Image& im, Rect r, Key key) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) n += Shown(im, x, y, key);
  return n;
}

// Shown pixels within `radius` of (cx, cy).
int ShownNear(const platform::Image& im, Key key, double cx, double cy, double radius) {
  int n = 0;
  for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x)
      if (x >= 0 && y >= 0 && x < im.width && y < im.height && std::hypot(x - cx, y - cy) <= radius)
        n += Shown(im, x, y, key);
  return n;
}

TEST(SpritePictures, DecodeAtLeastAtTheSizeTheGameCopiesFrom) {
  for (const Picture& p : Pictures()) {
    SCOPED_TRACE(p.path);
    platform::Image im = Load(p.path);
    EXPECT_GE(im.width, p.minW);
    EXPECT_GE(im.height, p.minH);
    for (const Rect& r : p.drawn) {
      EXPECT_LE(r.x + r.w, im.width);
      EXPECT_LE(r.y + r.h, im.height);
    }
  }
}

TEST(SpritePictures, KeyColourNeverAppearsInsideAFigure) {
  for (const Picture& p : Pictures()) {
    SCOPED_TRACE(p.path);
    platform::Image im = Load(p.path);
    if (im.rgb.empty()) continue;
    const uint32_t key = im.rgb[0];
    int bad = 0;
    for (uint32_t c : im.rgb) {
      if (p.key == Key::Black) {
        // Exactly black, or bright enough in some channel to survive 16 bits.
        uint32_t r = c >> 16 & 255, g = c >> 8 & 255, b = c & 255;
        bad += c != 0 && r < 8 && g < 8 && b < 8;
      } else {
        bad += c != key && Reduced(c) == Reduced(key);
      }
    }
    EXPECT_EQ(bad, 0);
    if (p.key == Key::Corner) {
      EXPECT_EQ(key, 0xFF00FFu) << "the background is magenta";
    }
  }
}

TEST(SpritePictures, EveryAreaTheGameDrawsShowsAFigure) {
  for (const Picture& p : Pictures()) {
    platform::Image im = Load(p.path);
    for (const Rect& r : p.drawn) {
      SCOPED_TRACE(p.path + " at " + std::to_string(r.x) + "," + std::to_string(r.y));
      EXPECT_GE(ShownIn(im, r, p.key), 20);
    }
  }
}

TEST(SpritePictures, DragonWingFramesDiffer) {
  platform::Image a = Load("bmp/boss01/dragon_haba00.bmp");
  platform::Image b = Load("bmp/boss01/dragon_haba01.bmp");
  platform::Image c = Load("bmp/boss01/dragon_haba02.bmp");
  EXPECT_NE(a.rgb, b.rgb);
  EXPECT_NE(b.rgb, c.rgb);
  EXPECT_NE(a.rgb, c.rgb);
}

TEST(ScreenFrame, PlayAreaIsBlackAndEveryMarginPixelCovers) {
  platform::Image im = Load("BMP/waku.BMP");
  ASSERT_EQ(im.width, 800);
  ASSERT_EQ(im.height, 600);
  int playNotBlack = 0, marginSeeThrough = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      bool play = x >= 16 && x < 784 && y >= 12 && y < 588;
      if (play) {
        playNotBlack += PixelAt(im, x, y) != 0;
      } else {
        marginSeeThrough += !Shown(im, x, y, Key::Black);
      }
    }
  EXPECT_EQ(playNotBlack, 0);
  EXPECT_EQ(marginSeeThrough, 0);
}

TEST(StrikeFlash, OnePictureReadsTheSameForBothOppositeFacings) {
  platform::Image across = Load("BMP/g_a1.bmp");  // striking down and up
  platform::Image upright = Load("BMP/g_a2.bmp"); // striking left and right
  int asymmetric = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 48; ++x) asymmetric += PixelAt(across, x, y) != PixelAt(across, x, 31 - y);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 32; ++x) asymmetric += PixelAt(upright, x, y) != PixelAt(upright, 31 - x, y);
  EXPECT_EQ(asymmetric, 0);
}

TEST(Arrows, EachColumnPointsItsWay) {
  platform::Image im = Load("bmp/Ya.bmp");
  // Columns 0 up, 1 right, 2 down, 3 left; the steel head leads.
  const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
  for (int col = 0; col < 4; ++col) {
    SCOPED_TRACE(col);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        uint32_t c = PixelAt(im, col * 12 + x, y);
        int r = c >> 16 & 255, g = c >> 8 & 255, b = c & 255;
        if (b > r && g > 100) {  // the grey-blue steel of the head
          sx += x - 5.5;
          sy += y - 5.5;
          ++n;
        }
      }
    ASSERT_GT(n, 0);
    EXPECT_GT((sx * dx[col] + sy * dy[col]) / n, 2.0);
  }
}

TEST(ShockField, RingIsCentredOnThePictureMiddle) {
  platform::Image im = Load("BMP/biribiri.bmp");
  int outside = 0, rim[4] = {};
  for (int y = 0; y < 250; ++y)
    for (int x = 0; x < 250; ++x) {
      if (!Shown(im, x, y, Key::Black)) continue;
      double r = std::hypot(x + 0.5 - 125, y + 0.5 - 125);
      outside += r > 125;
      if (r > 100) ++rim[(x >= 125) + 2 * (y >= 125)];
    }
  EXPECT_EQ(outside, 0);
  for (int q : rim) EXPECT_GT(q, 200);
}

// Where the swing catches a member, relative to her body centre (48, 48):
// 36 pixels out on her right-hand side, for each facing row.
constexpr int kSweetSpot[8][2] = {{-36, 0}, {0, 36}, {36, 0}, {0, -36}, {-36, 36}, {36, 36}, {-36, -36}, {36, -36}};

TEST(Princess, FollowThroughShowsItsArcWhereTheSwingCatches) {
  platform::Image im = Load("BMP/princess.bmp");
  for (int row = 0; row < 8; ++row) {
    SCOPED_TRACE(row);
    double x = 48 + kSweetSpot[row][0], y = row * 96 + 48 + kSweetSpot[row][1];
    int standing = ShownNear(im, Key::Corner, x, y, 8);
    int follow = ShownNear(im, Key::Corner, 8 * 96 + x, y, 8);
    // The arc adds a clear band there (where she faces left the spot is
    // above her, so her crown is there in every pose).
    EXPECT_GT(follow, standing + 40);
  }
}

TEST(KnightCharge, ReachesTheStrikePointAheadOfTheKnight) {
  platform::Image im = Load("BMP/damenzu_ef00.bmp");
  // Column = launch facing. The knight's centre is 28 px behind the cell's
  // middle and its strike point 52 px ahead of its centre, on each axis.
  const int dir[8][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 8; ++col) {
      SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
      double x = col * 56 + 28 + 24 * dir[col][0], y = row * 56 + 28 + 24 * dir[col][1];
      EXPECT_GT(ShownNear(im, Key::Corner, x, y, 4), 5);
    }
}

std::vector<char> Bytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(ArtGenerator, SameBytesEveryRunAndTheCommittedIconIsItsOwn) {
  const std::filesystem::path tool = std::filesystem::path(POKO_PROGRAM_DIR) / ".." / "tools" / "artgen";
  if (!std::filesystem::exists(tool)) GTEST_SKIP() << "the generator is not built";
  const std::filesystem::path tmp =
      std::filesystem::temp_directory_path() / ("poko_sprites_" + std::to_string(::getpid()));
  std::filesystem::remove_all(tmp);
  auto run = [&](const std::string& args) {
    std::string cmd = "\"" + tool.string() + "\" " + args + " > /dev/null 2>&1";
    return std::system(cmd.c_str());
  };
  const std::string maps = "\"" + std::string(POKO_SOURCE_DIR) + "/data/map\"";
  EXPECT_EQ(run("\"" + (tmp / "a").string() + "\" " + maps), 0);
  EXPECT_EQ(run("\"" + (tmp / "b").string() + "\" " + maps), 0);
  for (const Picture& p : Pictures()) {
    SCOPED_TRACE(p.path);
    std::vector<char> a = Bytes(tmp / "a" / p.path);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Bytes(tmp / "b" / p.path));
    EXPECT_EQ(a, Bytes(ProgramFile(p.path)));
  }
  EXPECT_EQ(run("--icon \"" + (tmp / "icon.bmp").string() + "\""), 0);
  std::vector<char> icon = Bytes(tmp / "icon.bmp");
  EXPECT_FALSE(icon.empty());
  EXPECT_EQ(icon, Bytes(std::filesystem::path(POKO_SOURCE_DIR) / "resources" / "MAIN.bmp"));
  platform::Image decoded;
  EXPECT_TRUE(platform::LoadBmpFile((tmp / "icon.bmp").string(), decoded));
  EXPECT_EQ(decoded.width, 32);
  EXPECT_EQ(decoded.height, 32);
  std::filesystem::remove_all(tmp);
}

TEST(ArtGenerator, AProgramFolderThatCannotBeMadeFailsWithoutCrashing) {
  const std::filesystem::path tool = std::filesystem::path(POKO_PROGRAM_DIR) / ".." / "tools" / "artgen";
  if (!std::filesystem::exists(tool)) GTEST_SKIP() << "the generator is not built";
  // A plain file where the program folder should be: no folder can be made under it.
  const std::filesystem::path blocker =
      std::filesystem::temp_directory_path() / ("poko_not_a_folder_" + std::to_string(::getpid()));
  std::ofstream(blocker) << "a file";
  const std::string cmd = "\"" + tool.string() + "\" \"" + blocker.string() + "\" \"" +
                          std::string(POKO_SOURCE_DIR) + "/data/map\" > /dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  std::filesystem::remove(blocker);
  ASSERT_TRUE(WIFEXITED(status)) << "the generator was killed by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
