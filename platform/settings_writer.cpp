/*
 * Changes settings by rebuilding the file's whole text in memory and putting it in place of the
 * old one. WriteSettings reads the old text, has RewriteSettingsText merge in the changes, and
 * replaces the file. Lines are taken apart by the same ReadSettingLine the reader uses, so both
 * agree on which line sets a key. The loaded values are dropped last, so a failed write leaves
 * Setting() answering as before.
 */
#include "platform/settings_writer.h"

#include <sys/stat.h>

#include <vector>

#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/settings_lines.h"

namespace platform {

// With the change volume to 70, "volume = 50 # quiet" becomes "volume = 70  # quiet". Every line
// that sets the key is changed, since the reader follows the last one.
std::string RewriteSettingsText(std::string_view text, const std::vector<SettingChange>& changes) {
  std::vector<bool> written(changes.size(), false);
  std::string out;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The key the reader takes from the line; "" for a comment, a blank
    // line or a line it does not read.
    const SettingLine parsed = ReadSettingLine(line);
    const std::string_view key = parsed.kind == SettingLineKind::Setting ? parsed.key : std::string_view();
    bool replaced = false;
    for (size_t i = 0; i < changes.size() && !key.empty(); ++i) {
      if (key != changes[i].first) continue;
      out += changes[i].first + " = " + changes[i].second;
      if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
        out += "  ";
        out += line.substr(hash);
      }
      written[i] = true;
      replaced = true;
      break;
    }
    if (!replaced) out += line;
    // Also ends a last line that had no '\n', so a key added below starts on its own line.
    out += '\n';
  }
  for (size_t i = 0; i < changes.size(); ++i) {
    if (!written[i]) out += changes[i].first + " = " + changes[i].second + "\n";
  }
  return out;
}

bool WriteSettings(const std::vector<SettingChange>& changes, std::string& why) {
  const std::string path = SettingsFilePath();
  if (path.empty()) {
    why = "no configuration folder ($XDG_CONFIG_HOME and $HOME are unset)";
    return false;
  }
  const size_t slash = path.rfind('/');
  const std::string folder = path.substr(0, slash);
  const std::string name = path.substr(slash + 1);
  std::vector<uint8_t> bytes;
  struct stat st{};
  // lstat sees a symlink as itself, so a link is refused, not followed. If nothing is found, bytes
  // stays empty and the new file holds just the changes.
  if (lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || !ReadWholeFile(path, bytes, kMaxSettingsBytes)) {
      why = path + " cannot be read whole (not a regular file, unreadable or too large); it is left as it is";
      return false;
    }
  }
  const std::string_view old(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (old.find('\0') != std::string_view::npos) {
    why = path + " is not text; it is left as it is";
    return false;
  }
  if (!MakeFolders(folder, why) || !ReplaceFileAtomically(folder, name, RewriteSettingsText(old, changes), why)) {
    return false;
  }
  ReloadSettings();
  return true;
}

}  // namespace platform
