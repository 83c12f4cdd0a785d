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
#include "tools/pokopack/pack_formats.h"

namespace pokopack {

namespace {

namespace fs = std::filesystem;

// The layer's longest program folder and pack path, in bytes.
constexpr size_t kMaxPath = 255;

struct PicturesArguments {
  std::string pack;
  std::string folder;
  bool fresh = false;
};

bool ParseArguments(const Arguments& args, PicturesArguments& out) {
  std::vector<std::string> positional;
  for (const std::string& arg : args) {
    if (arg == "--fresh") {
      out.fresh = true;
    } else if (arg.starts_with("-")) {
      return false;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return false;
  out.pack = positional[0];
  out.folder = positional[1];
  return true;
}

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
  PicturesArguments options;
  if (!ParseArguments(args, options)) {
    Complain("usage: pokopack pictures PACK FOLDER [--fresh]");
    return 2;
  }
  std::error_code error;
  if (!fs::is_directory(options.folder, error)) {
    Complain(options.folder + ": not a folder");
    return 1;
  }
  // The folder becomes the program folder, so each picture is named by its
  // file name alone; the pack is named relative to it.
  const fs::path folder = fs::weakly_canonical(fs::absolute(options.folder, error), error);
  const fs::path pack = fs::weakly_canonical(fs::absolute(options.pack, error), error);
  const std::string programDir = folder.string() + (folder.string().ends_with("/") ? "" : "/");
  const std::string packName = pack.lexically_relative(folder).string();
  if (programDir.size() > kMaxPath || programDir.size() + packName.size() > kMaxPath) {
    Complain(options.pack + ": the path from the folder to the pack is longer than 255 bytes");
    return 1;
  }
  if (fs::is_directory(pack, error)) {
    Complain(options.pack + ": is a folder");
    return 1;
  }

  platform::OverrideExecutableDir(programDir);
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
  const int converted = elDraw::Convert(packName, "", options.fresh ? 1 : 0);
  elSystem::Shutdown();
  platform::SetMessageBoxHook(nullptr);

  if (!fs::exists(pack, error)) {
    Complain(converted ? options.folder + ": holds no BMP files; nothing written"
                       : options.pack + ": could not be written");
    return 1;
  }
  if (!converted) {
    Complain(reported ? "some pictures were not packed (see above)"
                      : options.pack + ": not every picture could be written");
    return 1;
  }
  std::printf("%s: %zu pictures\n", options.pack.c_str(), CountEntries(pack.string()));
  return 0;
}

}  // namespace pokopack
