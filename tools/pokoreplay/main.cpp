// pokoreplay FILE: plays a recorded session headless and prints the game
// records' checksum every 600 frames and at the end, comparing each with the
// one recorded. pokoreplay --random SECONDS: random play for a soak.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/window.h"
#include "shell/session_file.h"
#include "shell/session_replay.h"
#include "soak.h"

namespace {

// Returns 2 so that main can end with `return Usage()`. Replay uses the same 2 for a session it
// cannot read, while 1 means a finished run whose result is bad.
int Usage() {
  std::fprintf(stderr,
               "usage: pokoreplay [--data DIR] [--pictures DIR] FILE\n"
               "       pokoreplay [--data DIR] [--pictures DIR] --random SECONDS [--seed N] [--max-growth-mb MB]\n"
               "                  [--record FILE]\n"
               "The data files and pictures are those of the program folder unless DIR says otherwise.\n");
  return 2;
}

// Accepts the text only when strtod consumes all of it: `end == text` means nothing was converted,
// and a leftover character means trailing junk, so "2.5" passes while "5s" and "" fail. The `>= 0`
// test also turns away NaN. `value` is overwritten even on failure, so callers use it only after a
// true result.
bool ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && value >= 0;
}

int Replay(const std::string& path, const std::string& data, const std::string& pictures) {
  Session session;
  std::string error;
  if (!ReadSessionFile(path, session, error)) {
    std::fprintf(stderr, "pokoreplay: %s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  std::printf("session: seed %u, %" PRId64 " frames%s\n", session.seed, session.frames,
              session.ended ? "" : " (the recording did not end normally)");
  const int mismatches = ReplaySession(session, data, pictures, [](const ReplayCheckpoint& point) {
    std::printf("frame %" PRId64 " checksum %016" PRIx64, point.frame, point.checksum);
    // A checkpoint the recording has no checksum for is printed without a verdict, because
    // `expected` means something only when `recorded` is set.
    if (point.recorded && point.expected != point.checksum) {
      std::printf("  DIFFERS from the recorded %016" PRIx64, point.expected);
    }
    std::printf("\n");
    // Flushed at each checkpoint so that the progress shows at once when the output goes to a pipe
    // or a file.
    std::fflush(stdout);
  });
  if (mismatches > 0) {
    std::printf("replay differs from the recording at %d checkpoint(s)\n", mismatches);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::UseHeadlessWindow(true);
  std::string data = platform::ExecutableDir();
  std::string pictures = data;
  std::string file;
  bool random = false;
  SoakOptions soak;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option given last, without its value, matches none of the branches below that need one;
    // as it starts with "--" it is not taken for the file either, and ends in Usage.
    const bool hasValue = i + 1 < argc;
    double number = 0;
    if (arg == "--data" && hasValue) {
      data = argv[++i];
    } else if (arg == "--pictures" && hasValue) {
      pictures = argv[++i];
    } else if (arg == "--random" && hasValue && ParseNumber(argv[i + 1], number)) {
      random = true;
      soak.seconds = number;
      // The condition only looked at argv[i + 1], so the value is stepped over here, or the next
      // round would take it for the session file.
      ++i;
    } else if (arg == "--seed" && hasValue && ParseNumber(argv[i + 1], number)) {
      soak.seed = static_cast<unsigned>(number);
      ++i;
    } else if (arg == "--record" && hasValue) {
      soak.recordPath = argv[++i];
    } else if (arg == "--max-growth-mb" && hasValue && ParseNumber(argv[i + 1], number)) {
      soak.maxGrowthMb = number;
      ++i;
    } else if (!arg.starts_with("--") && file.empty()) {
      file = arg;
    } else {
      return Usage();
    }
  }
  // Exactly one of the two modes must be chosen. With `--random 60 a.session` both sides are true,
  // and with no arguments both are false; either way they are equal and the usage is shown.
  if (random == !file.empty()) return Usage();
  if (random) {
    soak.dataFolder = data;
    soak.pictureFolder = pictures;
    return RunSoak(soak);
  }
  return Replay(file, data, pictures);
}
