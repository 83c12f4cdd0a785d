// sceneshot <script> : runs the play scene headless as the script says and
// writes the requested frames as 24-bit BMP pictures.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scene_script.h"
#include "shell/scene_driver.h"

namespace {

// Prints straight from the game's globals, so it shows the state left by the last frame run, or by
// StartScene when no frames line came before.
void PrintState() {
  std::printf("frame %d room (%d, %d) camera (%.2f, %.2f) transition %d\n", SceneFrameCount(), RoomX,
              RoomY, CameraOrigin.x, CameraOrigin.y, RoomTransition);
  std::printf("  princess (%.2f, %.2f) life %d lock %u\n", player.x, player.y, player.life,
              player.inputLock);
  for (int k = 0; k < MemberCount; ++k) {
    std::printf("  member %d state %d slot %d at (%.2f, %.2f)\n", k, memberState[k], memberSlot[k],
                partyMembers[k].x, partyMembers[k].y);
  }
  std::printf("  boss %d\n", BossActive);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sceneshot <script>\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "sceneshot: cannot read %s\n", argv[1]);
    return 2;
  }
  // The extra parentheses round the first iterator keep this from being read as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<ScriptLine> lines;
  std::string error;
  // The whole script is parsed before the scene starts, so a mistake on its last line is reported
  // before any frame is run or picture written.
  if (!ParseSceneScript(text, lines, error)) {
    std::fprintf(stderr, "sceneshot: %s: %s\n", argv[1], error.c_str());
    return 2;
  }

  // By default the scene is the built game: pictures and data files both
  // from the program folder.
  SceneSetup setup;
  setup.dataFolder = POKO_PROGRAM_DIR;
  setup.pictureFolder = POKO_PROGRAM_DIR;
  size_t next = 0;
  // The parser refuses set-up lines after the first frames line, so stopping there misses none. Of
  // two lines with the same set-up command the later wins. Shot and state lines are passed over
  // here.
  for (; next < lines.size() && lines[next].command != ScriptCommand::Frames; ++next) {
    const ScriptLine& line = lines[next];
    if (line.command == ScriptCommand::Data) setup.dataFolder = line.text;
    if (line.command == ScriptCommand::Pictures) setup.pictureFolder = line.text;
    if (line.command == ScriptCommand::Seed) setup.seed = static_cast<unsigned>(line.number);
    if (line.command == ScriptCommand::Edition) EditionFromName(line.text, setup.edition);
  }

  StartScene(setup);
  for (const std::string& report : SceneErrorReports()) std::fprintf(stderr, "report: %s\n", report.c_str());
  int status = 0;
  // Starts again from the first line, not from next, so that a shot or state placed before the
  // first frames line is carried out too.
  for (size_t i = 0; i < lines.size(); ++i) {
    const ScriptLine& line = lines[i];
    switch (line.command) {
      case ScriptCommand::Frames:
        RunSceneFrames(static_cast<int>(line.number), line.keys);
        break;
      case ScriptCommand::Shot: {
        const platform::Surface* frame = SceneLastFrame();
        if (!frame || !WriteSceneBmp(*frame, line.text)) {
          std::fprintf(stderr, "sceneshot: line %d: no frame written to %s\n", line.lineNumber,
                       line.text.c_str());
          // A failed picture sets the exit status but does not stop the script, so later shots are
          // still tried.
          status = 1;
        } else {
          std::printf("frame %d -> %s\n", SceneFrameCount(), line.text.c_str());
        }
        break;
      }
      case ScriptCommand::State:
        PrintState();
        break;
      default:
        break;  // set-up lines were used before the scene started
    }
  }
  EndScene();
  return status;
}
