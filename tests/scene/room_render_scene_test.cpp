// The rooms as pictures: tiles looked up 80 to a sheet row, numbers off the
// sheet left black, and the room drawn at the camera with the (16, 12) offset.
#include <gtest/gtest.h>

#include "el/draw/el_draw.h"
#include "scene_fixture.h"
#include "shell/game_objects.h"

namespace {

// Tile n of the fixture sheet is filled with one 16-bit value of its own.
uint16_t TileColour(int n) { return static_cast<uint16_t>(1000 + n * 37); }

class RoomRender : public SceneTest {
 protected:
  // An 80 x 2 tile sheet (640 x 16).
  void WriteTileSheet() {
    WritePicture("m_cp.bmp", 640, 16, [](int x, int y) { return TileColour((y / 8) * 80 + x / 8); });
  }
};

TEST_F(RoomRender, TilesComeFromTheSheetAndOffSheetNumbersStayBlack) {
  WriteTileSheet();
  // Then the short file repeats 79 into every remaining cell.
  Write("map01_data.txt", "85 -1 99999999999 160 -99999999999 0 79");
  Write("stagedata.txt", "0 0 0 0");
  Start();
  RunSceneFrames(1);

  const platform::Surface* room = ObjectTable[ObjRooms[0][0]].surface;
  ASSERT_NE(room, nullptr);
  struct Expect {
    int cell;
    uint16_t colour;
  };
  for (Expect e : {Expect{0, TileColour(85)}, Expect{1, 0}, Expect{2, 0}, Expect{3, 0}, Expect{4, 0},
                   Expect{5, TileColour(0)}, Expect{6, TileColour(79)}, Expect{7, TileColour(79)}}) {
    for (int dy = 0; dy < 8; dy += 7) {
      for (int dx = 0; dx < 8; dx += 7) {
        EXPECT_EQ(Pixel(*room, e.cell * 8 + dx, dy), e.colour) << "cell " << e.cell;
      }
    }
  }
  // The repeated value reaches the last cell of the last room.
  const platform::Surface* lastRoom = ObjectTable[ObjRooms[2][2]].surface;
  ASSERT_NE(lastRoom, nullptr);
  EXPECT_EQ(Pixel(*lastRoom, 767, 575), TileColour(79));

  // On screen, room (0, 0) starts at (16, 12). (The first frame still shows
  // the last room built on the back buffer under the black tiles.)
  RunSceneFrames(1);
  const platform::Surface* frame = SceneLastFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Pixel(*frame, 16, 12), TileColour(85));
  EXPECT_EQ(Pixel(*frame, 16 + 8, 12), 0);
  EXPECT_EQ(Pixel(*frame, 16 + 48, 12), TileColour(79));
}

TEST_F(RoomRender, CameraShowsTheStartRoom) {
  WriteTileSheet();
  // Row 0 of room (1, 1) begins at map row 72, column 96.
  std::ostringstream tiles;
  for (int row = 0; row < kMapRows; ++row) {
    for (int column = 0; column < kMapColumns; ++column) {
      tiles << (column == 96 && row == 72 ? 5 : 1) << ' ';
    }
  }
  Write("map01_data.txt", tiles.str());
  Write("stagedata.txt", "1 1 0 0");
  Start();
  RunSceneFrames(2);
  const platform::Surface* frame = SceneLastFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Pixel(*frame, 16, 12), TileColour(5));
  EXPECT_EQ(Pixel(*frame, 24, 12), TileColour(1));
}

TEST_F(RoomRender, MissingFilesAndPicturesStillRun) {
  Start();
  EXPECT_EQ(SceneErrorReports().size(), 20u);  // every picture is missing
  // Failed loads hold 0, so the room surfaces take the numbers from 4 on,
  // column by column.
  EXPECT_EQ(ObjTiles, 0);
  EXPECT_EQ(ObjRooms[0][0], 4);
  EXPECT_EQ(ObjRooms[0][1], 5);
  EXPECT_EQ(ObjRooms[0][2], 6);
  EXPECT_EQ(ObjRooms[1][0], 7);
  EXPECT_EQ(ObjRooms[2][2], 12);
  RunSceneFrames(5);
  EXPECT_EQ(SceneFrameCount(), 5);
  EXPECT_EQ(RoomX, 0);
  EXPECT_EQ(RoomY, 0);
  EXPECT_EQ(player.life, 0);  // no spawn code: nobody was placed
}

}  // namespace
