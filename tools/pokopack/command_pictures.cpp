// pokopack pictures PACK FOLDER [--fresh]: packs every BMP file of FOLDER,
// in name order, through the drawing layer's pack builder on a headless
// full-colour screen, so each picture is read at 8 bits per channel.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "el/draw/el_draw.h"
#include "el/system/el_system.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/pixels.h"
#include "platform/window.h"
#include "tools/pokopack/commands.h"
#include "tools/pokopack/pack_build.h"
#include "tools/pokopack/pack_formats.h"

namespace pokopack {

namespace {

namespace fs = std::filesystem;

// The library reports a name that is too long without saying which file it
// was: name them first.
void NameTooLongPictures(const fs::path& folder) {
  constexpr size_t kMaxPictureName = 30;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".bmp" && name.size() > kMaxPictureName) {
      Complain(name + ": the name is longer than 30 bytes, so it cannot be packed");
    }
  }
}

size_t CountEntries(const std::string& path) {
  std::vector<uint8_t> data;
  if (!platform::ReadWholeFile(path, data)) return 0;
  return ReadPicturePack(data).entries.size();
}

}  // namespace

int RunPictures(const Arguments& args) {
  PackBuild build;
  if (const int status = PreparePackBuild(args, "usage: pokopack pictures PACK FOLDER [--fresh]", build)) {
    return status;
  }
  const fs::path& folder = build.folder;
  const fs::path& pack = build.pack;
  std::error_code error;

  platform::OverrideExecutableDir(build.programDir);
  platform::UseHeadlessWindow(true);
  platform::SetDesktopDepth(32);
  bool reported = false;
  platform::SetMessageBoxHook([&reported](const std::string&, const std::string& text) {
    Complain(text);
    reported = true;
  });
  if (!elDraw::Screen(800, 600, 1)) {
    Complain("the drawing layer could not be set up");
    return 1;
  }
  NameTooLongPictures(folder);
  const int converted = elDraw::Convert(build.packName, "", build.fresh ? 1 : 0);
  elSystem::Shutdown();
  platform::SetMessageBoxHook(nullptr);

  if (!fs::exists(pack, error)) {
    Complain(converted ? build.folderArgument + ": holds no BMP files; nothing written"
                       : build.packArgument + ": could not be written");
    return 1;
  }
  if (!converted) {
    Complain(reported ? "some pictures were not packed (see above)"
                      : build.packArgument + ": not every picture could be written");
    return 1;
  }
  std::printf("%s: %zu pictures\n", build.packArgument.c_str(), CountEntries(pack.string()));
  return 0;
}

}  // namespace pokopack
