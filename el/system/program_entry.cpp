// Program entry: the start-up in its fixed order, then the main loop.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "el/draw/draw_layer.h"
#include "el/system/el_system.h"
#include "platform/program_identity.h"
#include "platform/settings.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace {

// Brings the program up and returns the main loop's result as the exit status. Initialize wipes
// elWindowState, so it has to run before the instance check records its lock there and before the
// window settings are stored. A missing display or a window that cannot be created ends in
// FailStart with status 1, while a second copy ends with 0.
std::string JoinArguments(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (!argv[i]) continue;
    if (!text.empty()) text.push_back(' ');
    text += argv[i];
  }
  return text;
}

// One line on standard error naming what went wrong; the exit status is 1.
int FailStart(const elProgramSetup& setup, const char* fallback) {
  std::string reason = platform::DisplayError();
  if (reason.empty()) reason = fallback;
  if (setup.programName && setup.programName[0] != '\0') {
    std::fprintf(stderr, "%s: %s\n", setup.programName, reason.c_str());
  } else {
    platform::Report("%s\n", reason.c_str());
  }
  if (elWindowState.haveMutex) {
    platform::ReleaseInstance();
    elWindowState.haveMutex = 0;
  }
  return 1;
}

}  // namespace

namespace elSystem {

void SetProgramIdentity(const char* name, const char* icon) {
  platform::SetProgramIdentity(name ? name : "", icon ? icon : "");
}

int StartProgram(int argc, char** argv, const elProgramSetup& setup) {
  Initialize();
  // The display comes first: a copy that cannot show a window never takes
  // the single-instance lock from one that could.
  if (!platform::HasDisplay()) return FailStart(setup, "cannot open a display");
  // A second start raises the first copy's window and ends quietly.
  if (!CheckSingleInstance(setup.title)) return 0;
  SetCommandLine(JoinArguments(argc, argv));

  elWindowState.windowOptions = setup.windowOptions;
  elWindowState.fullScreen = 0;
  elWindowState.cursorConfinement = 0;
  elWindowState.windowWidth = setup.windowWidth;
  elWindowState.windowHeight = setup.windowHeight;

  // The settings file is the program's own (its name names the folder);
  // lines it cannot use are reported now, whichever window opens.
  platform::ReadSettings();
  platform::WindowSettings settings;
  settings.title = setup.title;
  settings.clientWidth = setup.windowWidth;
  settings.clientHeight = setup.windowHeight;
  settings.hidden = (setup.windowOptions & kWindowHidden) != 0;
  settings.topmost = !elWindowState.fullScreen && !(setup.windowOptions & kWindowNotTopmost);
  if (!platform::ProgramIcon().empty()) elDraw::DecodePicture(platform::ProgramIcon(), settings.icon);
  if (!platform::CreateMainWindow(settings)) return FailStart(setup, "cannot create the window");
  int x = 0, y = 0;
  platform::GetClientOrigin(x, y);
  elWindowState.clientX = x;
  elWindowState.clientY = y;
  UpdateClientRect();

  std::srand(static_cast<unsigned>(std::time(nullptr)));
  EnableIme(false);
  if (setup.init) setup.init();
  ResetFrameTime();
  return RunMainLoop(setup.sceneFrame);
}

}  // namespace elSystem
