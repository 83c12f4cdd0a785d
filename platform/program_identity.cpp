// The program's name and icon, and the folders named after it.
#include "platform/program_identity.h"

#include <cerrno>  // program_invocation_short_name
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/settings.h"

namespace platform {
namespace {

constexpr size_t kMaxNameBytes = 64;

struct Identity {
  std::string name;
  std::string icon;
};

Identity& State() {
  static Identity identity;
  return identity;
}

std::string SafeName(const std::string& raw) {
  std::string name;
  for (char c : raw) {
    const unsigned char u = static_cast<unsigned char>(c);
    name.push_back(c == '/' || c == '\\' || u < 0x20 || u == 0x7f ? '_' : c);
  }
  if (name.size() > kMaxNameBytes) {
    size_t cut = kMaxNameBytes;
    // Back off continuation bytes so no UTF-8 character is split.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  if (name.empty() || name == "." || name == "..") return "program";
  return name;
}

// A user folder of the desktop's base folders: the variable's value when it
// is an absolute path, else the folder under $HOME; "" when neither is known.
std::string UserFolder(const char* variable, const char* underHome) {
  const char* chosen = std::getenv(variable);
  if (chosen && chosen[0] == '/') return chosen;
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + underHome;
  return "";
}

// The executable's own file name, as the system started it.
std::string ExecutableName() { return program_invocation_short_name ? program_invocation_short_name : ""; }

}  // namespace

void SetProgramIdentity(const std::string& name, const std::string& icon) {
  Identity& identity = State();
  identity.name = SafeName(name);
  identity.icon = icon;
}

const std::string& ProgramName() {
  Identity& identity = State();
  if (identity.name.empty()) identity.name = SafeName(ExecutableName());
  return identity.name;
}

const std::string& ProgramIcon() { return State().icon; }

std::string ProgramEnvironmentName() {
  std::string name;
  for (char c : ProgramName()) {
    if (c >= 'a' && c <= 'z') {
      name.push_back(static_cast<char>(c - 'a' + 'A'));
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name.push_back(c);
    } else {
      name.push_back('_');
    }
  }
  return name;
}

std::string UserConfigFolder() { return UserFolder("XDG_CONFIG_HOME", "/.config"); }

std::string UserDataFolder() { return UserFolder("XDG_DATA_HOME", "/.local/share"); }

std::string ProgramConfigFolder() {
  const std::string folder = UserConfigFolder();
  return folder.empty() ? "" : folder + "/" + ProgramName();
}

std::string ProgramDataFolder() {
  const std::string folder = UserDataFolder();
  return folder.empty() ? "" : folder + "/" + ProgramName();
}

void Report(const char* format, ...) {
  // One write for the whole line, so lines from two threads do not mix.
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string line = ProgramName() + ": ";
  if (length > 0) {
    const size_t prefix = line.size();
    line.resize(prefix + static_cast<size_t>(length) + 1);
    std::vsnprintf(line.data() + prefix, static_cast<size_t>(length) + 1, format, again);
    line.resize(prefix + static_cast<size_t>(length));
  }
  va_end(again);
  std::fputs(line.c_str(), stderr);
}

void ResetProgramIdentityForTesting() { State() = Identity{}; }

}  // namespace platform
