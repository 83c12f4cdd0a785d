/*
 * Runs the picture writers one after another on the same output folder and folds their results
 * into one success flag.
 */
#include "sprites.h"

#include "sprite_dragon.h"
#include "sprite_enemies.h"
#include "sprite_members.h"
#include "sprites_internal.h"

namespace art {

bool WriteSprites(const std::string& outDir) {
  bool ok = true;
  // The call stands left of && so that it runs even when ok is already false; with ok first, one
  // failure would skip the writers after it.
  ok = WriteUnusedPictures(outDir) && ok;
  ok = WriteFrame(outDir) && ok;
  ok = WriteItems(outDir) && ok;
  ok = WriteShockField(outDir) && ok;
  ok = WriteStrikeFlashes(outDir) && ok;
  ok = WriteArrows(outDir) && ok;
  ok = WritePrincess(outDir) && ok;
  // Paths are joined as plain text, so "out/" gives "out/BMP/damenzu_00.bmp" while "out" would
  // give "outBMP/damenzu_00.bmp".
  ok = WriteMemberSheet(kKnight, outDir + "BMP/damenzu_00.bmp") && ok;
  ok = WriteMemberSheet(kWarrior, outDir + "BMP/damenzu_01.bmp") && ok;
  ok = WriteMemberSheet(kMage, outDir + "BMP/damenzu_02.bmp") && ok;
  ok = WriteCharge(outDir) && ok;
  ok = WriteFighterSheet(kGoblin, outDir + "bmp/enemy00_00.bmp") && ok;
  ok = WriteFighterSheet(kSlime, outDir + "bmp/enemy00_01.bmp") && ok;
  ok = WriteDragonHead(outDir) && ok;
  ok = WriteDragonWings(outDir) && ok;
  ok = WriteDragonHurt(outDir) && ok;
  ok = WriteDragonFire(outDir) && ok;
  ok = WriteEndingHall(outDir) && ok;
  ok = WriteArcherSheet(outDir + "bmp/atya.bmp") && ok;
  ok = WriteBlockerSheet(outDir + "bmp/tate1.bmp") && ok;
  ok = WriteHud(outDir) && ok;
  return ok;
}

}  // namespace art
