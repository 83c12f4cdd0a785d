// The debug log: lines appended to "DEBUG.TXT" in the current directory.
#include <cstdarg>
#include <cstdio>

#include "el/system/el_system.h"

namespace elSystem {

void DebugLog(const char* format, ...) {
  // Opened and closed for every line, so each line is on disk at once.
  FILE* file = std::fopen("DEBUG.TXT", "a");
  if (!file) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(file, format, args);
  va_end(args);
  std::fputc('\n', file);
  std::fclose(file);
}

}  // namespace elSystem
