/*
 * Looks a name up beside the executable and accepts only a regular file; an unknown folder or an
 * empty name gives false.
 */
#include "shell/adventure/program_files.h"

#include <sys/stat.h>

#include "platform/files.h"

bool ProgramFileExists(const std::string& name) {
  const std::string dir = platform::ExecutableDir();
  if (dir.empty() || name.empty()) return false;
  const std::string path = platform::ResolvePath(dir + name);
  struct stat st{};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
