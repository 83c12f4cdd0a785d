// Recovery from lost surfaces: what is restored, what is reloaded with
// which key, what is left alone, and the copies and presents that lead to
// the restore.
#include "platform/present.h"
#include "tests/draw/draw_fixture.h"

namespace {

using RestoreTest = DrawTest;

// The back buffer is not an entry of the table and is checked on its own. Free entries have no
// surface and must be skipped before the call that dereferences it.
bool AnyLost() {
  if (platform::IsLost(*elDraw::BackBuffer())) return true;
  for (const elDrawObject& entry : ObjectTable) {
    if (entry.surface && platform::IsLost(*entry.surface)) return true;
  }
  return false;
}

TEST_F(RestoreTest, WithNoPicturesTheScreenSurfacesComeBackBlack) {
  FillBack(0x1234);
  platform::MarkLost(*elDraw::BackBuffer());
  // Entries 0 to 3 belong to the layer itself and have surfaces before anything is loaded. They
  // have no picture file to come back from, so they return black with their names kept and a key
  // of 0.
  for (int i = 0; i < 4; ++i) platform::MarkLost(*ObjectTable[i].surface);
  elDraw::RestoreAll();
  EXPECT_FALSE(AnyLost());
  EXPECT_EQ(CountBack(0), 800 * 600);
  EXPECT_STREQ(ObjectTable[0].name, "内部用１");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ObjectTable[i].surface->key, 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(RestoreTest, ReloadsLostPicturesWithTheirKeysAndLeavesTheRest) {
  WritePicture("BMP/black.bmp", 2, 1, {0x000000, 0xFF0000});
  WritePicture("BMP/corner.bmp", 2, 1, {0x00FF00, 0x000000});
  WritePicture("BMP/kept.bmp", 2, 1, {0x0000FF, 0x0000FF});
  const int black = elDraw::LoadObject("BMP\\black.bmp", 2);
  const int room = elDraw::CreateObject(4, 4, 2);
  elDraw::SetCornerColorKey();
  const int corner = elDraw::LoadObject("BMP\\corner.bmp", 2);
  const int kept = elDraw::LoadObject("BMP\\kept.bmp", 2);

  // Scribble over everything, then lose all but the last picture.
  for (int n : {black, room, corner, kept}) {
    // Overwrites the first row with a value that none of the pictures contains, so a reloaded
    // surface can be told from one that was left alone.
    WritePixels(n, [](uint16_t* pixels, int width) { std::fill_n(pixels, width, 0x7777); });
  }
  for (int n : {black, room, corner}) platform::MarkLost(*ObjectTable[n].surface);
  // Sets a key that no entry was loaded with. The right keys after the restore can then come only
  // from the colorKey field of each entry: 0 for black, -1 for the corner.
  elDraw::SetColorKey(0x123456);
  elDraw::RestoreAll();

  EXPECT_FALSE(AnyLost());
  EXPECT_EQ(ObjectPixel(black, 1, 0), platform::PackRgb(255, 0, 0));
  EXPECT_EQ(ObjectTable[black].surface->key, 0);
  EXPECT_EQ(ObjectTable[black].colorKey, 0);
  EXPECT_EQ(ObjectPixel(corner, 0, 0), platform::PackRgb(0, 255, 0));
  EXPECT_EQ(ObjectTable[corner].surface->key, platform::PackRgb(0, 255, 0));
  EXPECT_EQ(ObjectTable[corner].colorKey, -1);
  // The created entry is restored (black) but not reloaded.
  EXPECT_STREQ(ObjectTable[room].name, "*");
  EXPECT_EQ(ObjectPixel(room, 3, 0), 0);
  // The picture that was not lost keeps even its scribbles.
  EXPECT_EQ(ObjectPixel(kept, 0, 0), 0x7777);
  EXPECT_EQ(ObjectTable[kept].surface->key, platform::PackRgb(0, 0, 255));
  EXPECT_TRUE(reports.empty());

  // The key setting is left at the last reloaded entry's key (the corner,
  // as a key colour of -1 with corner mode off): later loads follow it.
  WritePicture("BMP/after.bmp", 2, 1, {0xFFFFFF, 0x000000});
  const int after = elDraw::LoadObject("BMP\\after.bmp", 2);
  EXPECT_EQ(ObjectTable[after].colorKey, -1);
  // A key colour of -1 has all its bits set and reduces to 0xFFFF, white.
  EXPECT_EQ(ObjectTable[after].surface->key, 0xFFFF);
}

TEST_F(RestoreTest, AFailedReloadIsReportedAndTheLoopGoesOn) {
  WriteSolid("BMP/first.bmp", 2, 2, 0xFF0000);
  WriteSolid("BMP/second.bmp", 2, 2, 0x00FF00);
  const int first = elDraw::LoadObject("BMP\\first.bmp", 2);
  const int second = elDraw::LoadObject("BMP\\second.bmp", 2);
  // The file goes away after the load, so the first load succeeds and the reload alone fails.
  std::filesystem::remove(folder + "/BMP/first.bmp");
  platform::MarkLost(*ObjectTable[first].surface);
  platform::MarkLost(*ObjectTable[second].surface);
  elDraw::RestoreAll();
  // The reload goes through SwapObject, which frees the entry when it fails. The loop then moves
  // on to the higher number and restores the second picture.
  EXPECT_EQ(reports, std::vector<std::string>{"elDraw::SwapObject : BMPファイルを読み込めません"});
  EXPECT_EQ(ObjectTable[first].surface, nullptr);
  EXPECT_EQ(ObjectTable[first].name[0], '\0');
  EXPECT_EQ(ObjectPixel(second, 0, 0), platform::PackRgb(0, 255, 0));
}

TEST_F(RestoreTest, ACopyMeetingALostSurfaceRestoresAndIsNotRepeated) {
  WriteSolid("BMP/red.bmp", 8, 8, 0xFF0000);
  const int red = elDraw::LoadObject("BMP\\red.bmp", 2);
  const int room = elDraw::CreateObject(8, 8, 2);
  using Copy = void (*)(int red, int room);
  // The captureless lambdas convert to plain function pointers, so one loop runs the keyed and
  // unkeyed copies, to the screen and to an object.
  const Copy copies[] = {
      [](int r, int) { elDraw::Draw(0, 0, r, 0, 0, 8, 8); },
      [](int r, int) { elDraw::DrawNoKey(0, 0, r, 0, 0, 8, 8); },
      [](int r, int o) { elDraw::DrawToObject(o, 0, 0, r, 0, 0, 8, 8); },
      [](int r, int o) { elDraw::DrawToObjectNoKey(o, 0, 0, r, 0, 0, 8, 8); },
  };
  for (Copy copy : copies) {
    // Both targets are cleared each round, so a red pixel in either could come only from the copy.
    // The surface can be lost again each time because the round before reloaded it.
    elDraw::ClearScreen();
    elDraw::ClearObject(room);
    platform::MarkLost(*ObjectTable[red].surface);
    copy(red, room);
    EXPECT_FALSE(AnyLost());
    // Still black: the copy that met the loss is dropped, and the caller has to draw again.
    EXPECT_EQ(BackPixel(0, 0), 0);
    EXPECT_EQ(ObjectPixel(room, 0, 0), 0);
    EXPECT_EQ(ObjectPixel(red, 0, 0), platform::PackRgb(255, 0, 0));  // reloaded
  }
  // Here the back buffer is the source of the copy, and losing it starts the restore too.
  platform::MarkLost(*elDraw::BackBuffer());
  elDraw::CopyScreenToObject(room, 0, 0, 8, 8);
  EXPECT_FALSE(AnyLost());
}

TEST_F(RestoreTest, ALostWindowSkipsTheFrameAndRestores) {
  WriteSolid("BMP/red.bmp", 8, 8, 0xFF0000);
  const int red = elDraw::LoadObject("BMP\\red.bmp", 2);
  platform::MarkLost(*ObjectTable[red].surface);
  const int before = platform::PresentCountForTesting();
  // Two losses at once: the window and a picture that Present does not draw. The first call shows
  // no frame but restores both, and the next one presents normally.
  platform::SimulatePresentationLoss();
  elDraw::Present();
  EXPECT_EQ(platform::PresentCountForTesting(), before);
  EXPECT_FALSE(AnyLost());
  elDraw::Present();
  EXPECT_EQ(platform::PresentCountForTesting(), before + 1);
}

}  // namespace
