#pragma once
// The user's settings file, shared by every part of the program that has a
// setting (controls, display, recording, music). One `key = value` a line;
// `#` starts a comment and blank lines are ignored. The file is read once, on
// the first question; lines it cannot use are reported then, each once, on
// standard error, and the defaults hold for them.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute
// path, else $HOME/.config; "" when neither is known. No trailing "/".
std::string UserConfigFolder();

// The settings file: ProgramConfigFolder() + "/settings.conf", the folder
// named after the program (platform/program_identity.h); "" when there is no
// configuration folder.
std::string SettingsFilePath();

// The value of the last line that sets `key`, without surrounding blanks;
// nothing when no line does, or the file is missing or unreadable.
std::optional<std::string> Setting(std::string_view key);

// Reads the file now, when it has not been read yet, so that its unusable
// lines are reported at start-up rather than at the first question.
void ReadSettings();

// Says once per key, on standard error and naming the line that set it,
// that its value is not usable and the default holds: the owner of a
// setting calls it after checking the value.
void ReportBadSetting(std::string_view key, std::string_view why);
// The same report for a value that is partly usable: `what` says what
// happens instead of the default holding.
void ReportSettingProblem(std::string_view key, std::string_view what);

// Reads the file again on the next question (after the program rewrote
// it); keys already reported stay reported.
void ReloadSettings();

// Tests: answers from `text` instead of the file (and forgets what was read
// and reported); nothing returns to the file, read afresh on the next question.
void UseSettingsTextForTesting(std::optional<std::string> text);

// Every key a settings line may name (settings_keys.cpp); any other key is
// reported as unknown.
bool IsKnownSettingKey(std::string_view key);

}  // namespace platform
