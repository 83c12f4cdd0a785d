// The game's entry: its title, window and the two hooks the loop calls.
#include "shell/program.h"

#include "el/system/el_system.h"
#include "shell/game.h"
#include "shell/session_recording.h"

int RunProgram(int argc, char** argv) {
  // The settings folder, screenshots and messages are the game's own; the
  // princess embedded as "MAIN" is the window icon.
  elSystem::SetProgramIdentity("pokopoko", "MAIN");
  elProgramSetup setup;
  setup.title = "ポコポコランナーズ！";
  setup.windowOptions = kWindowNotTopmost | kWindowRunInactive;
  setup.windowWidth = 800;
  setup.windowHeight = 600;
  setup.init = [] {
    StartSessionRecording();
    GameInit();
  };
  setup.sceneFrame = RecordedGameFrame;
  const int status = elSystem::StartProgram(argc, argv, setup);
  EndSessionRecording();
  return status;
}
