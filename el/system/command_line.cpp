// The command line as one text, kept for programs that want to read it.
#include "el/system/el_system.h"

namespace {

constexpr size_t kCommandLineBytes = 255;  // plus the terminator: 256 bytes
std::string commandLine;

}  // namespace

namespace elSystem {

void SetCommandLine(const std::string& text) { commandLine = CutUtf8(text, kCommandLineBytes); }

const char* GetCommandLine() { return commandLine.c_str(); }

}  // namespace elSystem
