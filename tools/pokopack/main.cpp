// pokopack COMMAND ...: builds and lists pack files. The commands and their
// usage lines are in one table; each command lives in its own file.
#include <cstdio>
#include <string>

#include "tools/pokopack/commands.h"

namespace pokopack {

void Complain(const std::string& text) { std::fprintf(stderr, "pokopack: %s\n", text.c_str()); }

}  // namespace pokopack

namespace {

struct Command {
  const char* name;
  const char* usage;
  int (*run)(const pokopack::Arguments& args);
};

constexpr Command kCommands[] = {
    {"pictures", "pokopack pictures PACK FOLDER [--fresh]   pack every BMP of FOLDER", pokopack::RunPictures},
    {"sounds", "pokopack sounds PACK FOLDER [--fresh]     pack every WAV of FOLDER", pokopack::RunSounds},
    {"list", "pokopack list PACK                        list a pack's entries", pokopack::RunList},
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage:\n");
  for (const Command& command : kCommands) std::fprintf(out, "  %s\n", command.usage);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return 0;
  }
  for (const Command& command : kCommands) {
    if (name == command.name) return command.run(pokopack::Arguments(argv + 2, argv + argc));
  }
  pokopack::Complain("unknown command \"" + name + "\"");
  PrintUsage(stderr);
  return 2;
}
