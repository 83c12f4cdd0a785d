/*
 * Points saves at the player's folder and enables settings writes; playback must undo both after
 * AdventureProgramInit, which sets them.
 */
#include "shell/adventure/adventure_program.h"

#include "shell/adventure/adventure_scene.h"
#include "shell/adventure/adventure_settings.h"
#include "shell/adventure/play_session.h"
#include "shell/adventure/save_game.h"

void AdventureProgramInit() {
  AdventureInit();
  SetSaveFolder(SaveFolderPath());
  EnableSettingsWrites(true);
}

void KeepNothingDuringPlayback() {
  SetSaveFolder("");
  EnableSettingsWrites(false);
}
