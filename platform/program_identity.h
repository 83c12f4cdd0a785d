#pragma once
// Who the running program is: its name names its settings and data
// folders, its screenshots and its single-instance lock, and starts every
// report the library writes on standard error (a message box written there
// keeps its title instead); its icon is the main window's.
// A program sets both once, before it starts (elSystem::SetProgramIdentity);
// until then the name is the executable's and there is no icon.
#include <string>

namespace platform {

// Sets the name and the icon (a picture name, looked up as pictures are:
// the program folder, then the embedded resources; "" for none). A name
// that could not name a folder is mended: '/', '\' and control characters
// become '_', it is cut to 64 bytes on a character boundary, and an empty
// name, "." or ".." becomes "program".
void SetProgramIdentity(const std::string& name, const std::string& icon);

// The program's name, never empty and safe as one path component.
const std::string& ProgramName();
// The icon's picture name; "" when the program has none.
const std::string& ProgramIcon();
// The name for an environment variable: upper case, every character other
// than a letter or a digit as '_' ("my-game" is "MY_GAME").
std::string ProgramEnvironmentName();

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; "" when neither is known. No trailing "/".
std::string UserDataFolder();
// The program's own folders: UserConfigFolder() or UserDataFolder(), then
// "/" + ProgramName(); "" when the user folder is unknown. Nothing is
// created.
std::string ProgramConfigFolder();
std::string ProgramDataFolder();

// Writes "<name>: " and the formatted text (which ends its own line) on
// standard error.
void Report(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests: forgets the identity, back to the executable's name and no icon.
void ResetProgramIdentityForTesting();

}  // namespace platform
