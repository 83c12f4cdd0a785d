// pokoshowcase: pages through the library's services in an 800 x 600
// window (left and right arrows turn the pages, Escape quits), from the
// first page or from the one --page NAME names; --list prints the pages'
// names; with --shot DIR it draws every page headless up to its shot frame
// and writes it as DIR/NN_name.bmp.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "el/text/el_text.h"
#include "page_table.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "shell/scene_driver.h"

namespace {

// The fixed time step for shots, so that what a page animates by FrameStep does not depend on how
// fast the pictures are drawn.
constexpr float kShotFrameStep = 1.0f / 60.0f;

constexpr const char* kUsage = "usage: pokoshowcase [--page NAME | --list | --shot DIR]\n";

int startPage = 0;

struct Viewer {
  int page = 0;
  int frame = 0;
  KeyPhase left = 0, right = 0;
};
Viewer viewer;

void EnterPage(int index) {
  viewer.page = index;
  viewer.frame = 0;
  // Opens the clip to the full screen again, so that a clip the last page left behind does not cut
  // this one. It comes before `enter`, which may then set a clip of its own.
  elDraw::SetClip(0, 0, elDraw::ScreenWidth(), elDraw::ScreenHeight());
  const ShowcasePage& page = PageAt(index);
  if (page.enter) page.enter();
}

// Must run before EnterPage changes `viewer.page`, as that index tells whose `leave` to call. Both
// hooks are optional.
void LeavePage() {
  const ShowcasePage& page = PageAt(viewer.page);
  if (page.leave) page.leave();
}

// The page's frame, then its title line over it.
void DrawFrame() {
  const ShowcasePage& page = PageAt(viewer.page);
  elDraw::ClearScreen();
  page.draw(viewer.frame);
  // Text is not clipped, so the title shows whatever clip the page keeps.
  PrintText(4, 580, "%d/%d  %s   (left/right: pages, Esc: quit)", viewer.page + 1, PageCount(),
            page.name);
  // Counted after drawing, so a page sees frame 0 on its first draw.
  ++viewer.frame;
}

void Init() {
  elDraw::Screen(800, 600, 1);
  LoadPictures();
  elSystem::SetFrameRate(60);
  CurrentScene = 1;
  EnterPage(startPage);
}

void Frame() {
  elSystem::UpdateKey(platform::vk::Left, viewer.left);
  elSystem::UpdateKey(platform::vk::Right, viewer.right);
  const int count = PageCount();
  if (viewer.left == 1 || viewer.right == 1) {
    LeavePage();
    // Adding count - 1 steps back without a negative remainder: with 5 pages, left from page 0
    // gives (0 + 4) % 5 = 4, and right from page 4 gives 0. If both keys read 1 in the same frame,
    // right wins.
    EnterPage((viewer.page + (viewer.right == 1 ? 1 : count - 1)) % count);
  }
  DrawFrame();
  elDraw::Present();
}

int WriteShots(const std::string& folder) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    std::fprintf(stderr, "pokoshowcase: cannot make the folder %s: %s\n", folder.c_str(), made.message().c_str());
    return 1;
  }
  platform::UseHeadlessWindow(true);
  if (!elDraw::Screen(800, 600, 1)) {
    std::fprintf(stderr, "pokoshowcase: the screen could not be set up\n");
    return 1;
  }
  LoadPictures();
  int failures = 0;
  std::set<std::string> reasonsGiven;  // each reason is said once
  for (int i = 0; i < PageCount(); ++i) {
    EnterPage(i);
    const ShowcasePage& page = PageAt(i);
    for (int f = 0; f <= page.shotFrame; ++f) {
      FrameStep = kShotFrameStep;
      DrawFrame();
    }
    char name[64];
    std::snprintf(name, sizeof name, "%02d_%s.bmp", i + 1, page.name);
    const std::string path = folder + "/" + name;
    const platform::Surface* back = elDraw::BackBuffer();
    std::string why = "there is no screen";
    if (back && WriteSceneBmp(*back, path, &why)) {
      std::printf("%s\n", path.c_str());
    } else {
      if (reasonsGiven.insert(why).second) {
        std::fprintf(stderr, "pokoshowcase: could not write %s: %s\n", path.c_str(), why.c_str());
      }
      ++failures;
    }
    LeavePage();
  }
  elSystem::Shutdown();
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--shot") == 0) {
    if (argc != 3) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    return WriteShots(argv[2]);
  }
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (int i = 0; i < PageCount(); ++i) std::printf("%s\n", PageAt(i).name);
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--page") == 0) {
    startPage = FindPage(argv[2]);
    if (startPage < 0) {
      std::fprintf(stderr, "pokoshowcase: no page is named \"%s\" (--list prints their names)\n", argv[2]);
      return 2;
    }
  } else if (argc > 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  elProgramSetup setup;
  setup.title = "pokoshowcase";
  setup.programName = "pokoshowcase";
  setup.windowOptions = kWindowNotTopmost | kWindowRunInactive;
  setup.windowWidth = 800;
  setup.windowHeight = 600;
  setup.init = Init;
  setup.sceneFrame = Frame;
  return elSystem::StartProgram(argc, argv, setup);
}
