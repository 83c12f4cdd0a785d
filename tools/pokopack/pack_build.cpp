// The arguments and paths of the commands that build a pack.
#include "tools/pokopack/pack_build.h"

#include <vector>

namespace pokopack {
namespace {

namespace fs = std::filesystem;

// The layer's longest program folder and pack path, in bytes.
constexpr size_t kMaxPath = 255;

// Accepts --fresh in any position and refuses other arguments that start with a dash, so a folder
// called -x has to be given as ./-x. Exactly two arguments must remain, the pack first.
bool ParseArguments(const Arguments& args, PackBuild& out) {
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
  out.packArgument = positional[0];
  out.folderArgument = positional[1];
  return true;
}

}  // namespace

int PreparePackBuild(const Arguments& args, const std::string& usage, PackBuild& build) {
  if (!ParseArguments(args, build)) {
    Complain(usage);
    return 2;
  }
  std::error_code error;
  if (!fs::is_directory(build.folderArgument, error)) {
    Complain(build.folderArgument + ": not a folder");
    return 1;
  }
  // The weak form allows a pack that does not exist yet. Both paths are resolved the same way
  // because the relative name below is worked out from their text alone.
  build.folder = fs::weakly_canonical(fs::absolute(build.folderArgument, error), error);
  build.pack = fs::weakly_canonical(fs::absolute(build.packArgument, error), error);
  build.programDir = build.folder.string() + (build.folder.string().ends_with("/") ? "" : "/");
  // Folder /a/b with pack /a/c.bin gives ../c.bin.
  build.packName = build.pack.lexically_relative(build.folder).string();
  // The sum is the length of the joined path: a program folder of 200 bytes leaves 55 for the pack
  // name.
  if (build.programDir.size() > kMaxPath || build.programDir.size() + build.packName.size() > kMaxPath) {
    Complain(build.packArgument + ": the path from the folder to the pack is longer than 255 bytes");
    return 1;
  }
  if (fs::is_directory(build.pack, error)) {
    Complain(build.packArgument + ": is a folder");
    return 1;
  }
  return 0;
}

}  // namespace pokopack
