#pragma once
// Internal to the platform layer: the shape of one settings line, shared by
// the reader (settings.cpp) and the writer (settings_writer.cpp), so that
// both take the same key from the same line. `#` starts a comment; blanks
// around the key and the value do not count.
#include <cstdint>
#include <string_view>

namespace platform {

// A settings file is a few dozen short lines; anything much larger is not
// one, and is neither read nor rewritten.
constexpr uint64_t kMaxSettingsBytes = 64 * 1024;

enum class SettingLineKind {
  Blank,      // nothing but blanks and a comment
  Malformed,  // not of the form `key = value`, or the key is empty
  Setting,
};

struct SettingLine {
  SettingLineKind kind = SettingLineKind::Blank;
  std::string_view key;    // for a Setting: without surrounding blanks
  std::string_view value;  // for a Setting: without the comment and surrounding blanks
};

// One line of the file, without its '\n'.
SettingLine ReadSettingLine(std::string_view line);

}  // namespace platform
