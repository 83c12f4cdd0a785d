// The game's entry: its title, window and the two hooks the loop calls, for
// the edition the arguments and settings choose.
#include "shell/program.h"

#include <string_view>
#include <vector>

#include "el/system/el_system.h"
#include "shell/adventure/adventure_program.h"
#include "shell/edition.h"
#include "shell/game.h"
#include "shell/game_controls.h"
#include "shell/session_playback.h"
#include "shell/session_recording.h"

namespace {

Edition edition = Edition::Classic;

}  // namespace

int RunProgram(int argc, char** argv) {
  // The settings folder, screenshots and messages are the game's own; the
  // princess embedded as "MAIN" is the window icon.
  elSystem::SetProgramIdentity("pokopoko", "MAIN");
  // Before the settings are read: the edition and the record are settings.
  DeclareGameControls();
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) {
    if (argv[i]) arguments.emplace_back(argv[i]);
  }
  edition = ChooseEdition(arguments);
  OpenSessionPlayback(edition);

  elProgramSetup setup;
  setup.title = "ポコポコランナーズ！";
  setup.windowOptions = kWindowNotTopmost | kWindowRunInactive;
  setup.windowWidth = 800;
  setup.windowHeight = 600;
  setup.init = [] {
    StartSessionRecording(edition);
    SeedSessionPlayback();
    GameInit();
    if (edition == Edition::Adventure) AdventureProgramInit();
    if (edition == Edition::Adventure && SessionPlaybackOpen()) KeepNothingDuringPlayback();
  };
  setup.sceneFrame = [] {
    HoldPlaybackKeys();
    RecordedGameFrame();
  };
  const int status = elSystem::StartProgram(argc, argv, setup);
  EndSessionRecording();
  return status;
}
