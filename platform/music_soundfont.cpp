// Choosing the General MIDI soundfont: the user's choice first (the
// environment, then the settings file), then the system's soundfonts.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/music.h"
#include "platform/program_identity.h"
#include "platform/settings.h"

namespace platform {
namespace {

const std::vector<std::string> kSystemSoundfonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// Borrowed, not copied: the list a test passes in must stay alive until the pointer is set back to
// nullptr.
const std::vector<std::string>* systemSoundfontsForTesting = nullptr;

const std::vector<std::string>& SystemSoundfonts() {
  return systemSoundfontsForTesting != nullptr ? *systemSoundfontsForTesting : kSystemSoundfonts;
}

// Why a named file cannot be a soundfont; "" for a regular file that starts
// like one: a RIFF chunk of kind "sfbk". Opened without blocking, so a pipe
// named by mistake cannot stall start-up.
std::string SoundfontFileProblem(const std::string& path) {
  // An embedded NUL would cut the name short at c_str(), so a different file from the one named
  // would be opened.
  if (path.empty() || path.find('\0') != std::string::npos) return "which is not a file name";
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // ENOTDIR means a folder part of the path is really a file, so the name counts as missing
    // rather than unreadable.
    if (errno == ENOENT || errno == ENOTDIR) return "which does not exist";
    return std::string("which cannot be read (") + std::strerror(errno) + ")";
  }
  struct stat st{};
  unsigned char head[12] = {};
  std::string problem;
  // Asks about the open descriptor, not the path, so the type check and the read below concern the
  // same file even if the path is replaced meanwhile.
  if (fstat(fd, &st) != 0) {
    problem = std::string("which cannot be read (") + std::strerror(errno) + ")";
  } else if (!S_ISREG(st.st_mode)) {
    problem = "which is not a regular file";
  } else {
    // Bytes 0 to 3 must be "RIFF" and 8 to 11 "sfbk"; the chunk size in 4 to 7 is not looked at. A
    // 5-byte file gives got = 5, not 12, and is refused before its bytes are compared.
    const ssize_t got = read(fd, head, sizeof head);
    if (got < 0) {
      problem = std::string("which cannot be read (") + std::strerror(errno) + ")";
    } else if (got != static_cast<ssize_t>(sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
               std::memcmp(head + 8, "sfbk", 4) != 0) {
      problem = "which is not a soundfont file";
    }
  }
  close(fd);
  return problem;
}

void ReportUnusableOnce(const std::string& where, const std::string& path, const std::string& problem) {
  static std::set<std::string> reported;
  // The key leaves out the problem, so a file first missing and later malformed is reported once,
  // while the same path under another `where` is reported again.
  if (!reported.insert(where + '\n' + path).second) return;
  Report("%s names \"%s\", %s; it is not used\n", where.c_str(), path.c_str(),
               problem.c_str());
}

// Keeps the earliest place of a repeated path, which preserves the order of preference. Paths are
// compared as text, so two spellings of one file both stay.
void AddOnce(std::vector<std::string>& list, const std::string& path) {
  for (const std::string& known : list) {
    if (known == path) return;
  }
  list.push_back(path);
}

}  // namespace

std::vector<std::string> MusicSoundfontCandidates() {
  std::vector<std::string> candidates;
  const std::string variable = ProgramEnvironmentName() + "_SOUNDFONT";
  if (const char* env = std::getenv(variable.c_str()); env && *env) {
    const std::string problem = SoundfontFileProblem(env);
    if (problem.empty()) {
      AddOnce(candidates, env);
    } else {
      ReportUnusableOnce(variable, env, problem);
    }
  }
  if (const std::optional<std::string> chosen = Setting("soundfont"); chosen && !chosen->empty()) {
    const std::string problem = SoundfontFileProblem(*chosen);
    if (problem.empty()) {
      AddOnce(candidates, *chosen);
    } else {
      ReportBadSetting("soundfont", "names \"" + *chosen + "\", " + problem);
    }
  }
  // Nobody named these files, so an unusable one is passed over without a report.
  for (const std::string& path : SystemSoundfonts()) {
    if (SoundfontFileProblem(path).empty()) AddOnce(candidates, path);
  }
  return candidates;
}

// Builds the whole list even when the first choice is good, so a bad setting is still reported
// when the environment's file wins.
std::string ChooseMusicSoundfont() {
  const std::vector<std::string> candidates = MusicSoundfontCandidates();
  return candidates.empty() ? std::string() : candidates.front();
}

void SetSystemSoundfontsForTesting(const std::vector<std::string>* paths) { systemSoundfontsForTesting = paths; }

}  // namespace platform
