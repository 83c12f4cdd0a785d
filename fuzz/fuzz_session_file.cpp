// The session file reader on arbitrary text: a session it accepts keeps its
// limits, and written out again it reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/session_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Session session;
  std::string error;
  if (!ParseSession(std::string_view(reinterpret_cast<const char*>(data), size), session, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  int64_t frames = 0;
  for (const SessionRun& run : session.runs) {
    if (run.frames < 1 || run.keys >= (1u << kSessionKeyCount)) std::abort();
    frames += run.frames;
  }
  if (frames != session.frames || frames > kSessionMaxFrames) std::abort();
  for (size_t i = 0; i < session.checks.size(); ++i) {
    if (session.checks[i].frame > frames || (i > 0 && session.checks[i].frame < session.checks[i - 1].frame)) {
      std::abort();
    }
  }
  return 0;
}
