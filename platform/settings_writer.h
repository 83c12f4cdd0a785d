#pragma once
// Changing settings from inside the program: the file is rewritten with the
// new values in place of the lines that set those keys (a key no line sets
// is added at the end), every other line kept as it was, comments included.
// The new file replaces the old one atomically.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using SettingChange = std::pair<std::string, std::string>;  // key, value

// The text of a settings file after the changes. A line that sets a changed
// key gets the new value (a comment at its end is kept); a key set by no
// line gets a line of its own at the end.
std::string RewriteSettingsText(std::string_view text, const std::vector<SettingChange>& changes);

// Rewrites SettingsFilePath() with the changes and makes Setting() answer
// from the new file. False, with a reason, when there is no configuration
// folder, the old file cannot be read whole (it is then never replaced, so
// nothing of it is lost), or the new one cannot be written.
bool WriteSettings(const std::vector<SettingChange>& changes, std::string& why);

}  // namespace platform
