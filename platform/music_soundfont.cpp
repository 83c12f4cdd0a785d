// Choosing the General MIDI soundfont: the user's choice first (the
// environment, then the settings file), then the system's soundfonts.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/music.h"
#include "platform/program_identity.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr const char* kSystemSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// A regular file that starts like a soundfont: a RIFF chunk of kind "sfbk".
// Opened without blocking, so a pipe named by mistake cannot stall start-up.
bool IsSoundfontFile(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st{};
  unsigned char head[12] = {};
  const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                  read(fd, head, sizeof head) == static_cast<ssize_t>(sizeof head) &&
                  std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "sfbk", 4) == 0;
  close(fd);
  return ok;
}

void ReportUnusableOnce(const std::string& where, const std::string& path) {
  static std::set<std::string> reported;
  if (!reported.insert(where + '\n' + path).second) return;
  Report("%s names \"%s\", which is not a soundfont file; it is not used\n", where.c_str(), path.c_str());
}

}  // namespace

std::string ChooseMusicSoundfont() {
  const std::string variable = ProgramEnvironmentName() + "_SOUNDFONT";
  if (const char* env = std::getenv(variable.c_str()); env && *env) {
    if (IsSoundfontFile(env)) return env;
    ReportUnusableOnce(variable, env);
  }
  if (const std::optional<std::string> chosen = Setting("soundfont"); chosen && !chosen->empty()) {
    if (IsSoundfontFile(*chosen)) return *chosen;
    ReportBadSetting("soundfont", "\"" + *chosen + "\" is not a soundfont file");
  }
  for (const char* path : kSystemSoundfonts) {
    if (IsSoundfontFile(path)) return path;
  }
  return "";
}

}  // namespace platform
