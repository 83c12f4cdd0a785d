// Reading the settings file once, and the reports about lines it cannot use.
#include "platform/settings.h"

#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/program_identity.h"
#include "platform/settings_lines.h"

namespace platform {
namespace {

// A broken file could otherwise fill the terminal with a line per line.
constexpr int kMaxLineReports = 8;

// The line number is kept beside the text so that ReportSettingProblem can point to it long after
// parsing.
struct Value {
  std::string text;
  int line = 0;  // the line it came from
};

// std::less<> lets the map and the set be searched with a string_view without building a string
// first.
struct Settings {
  bool loaded = false;
  std::optional<std::string> testText;
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string, std::less<>> reportedKeys;
};

Settings& State() {
  static Settings settings;
  return settings;
}

std::string_view Trim(std::string_view text) {
  // '\r' counts as blank, so a file with Windows line ends works: "50\r" gives "50".
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string SourceName(const Settings& settings) {
  return settings.testText ? std::string("settings") : SettingsFilePath();
}

// Fills settings.values line by line. It works on the Settings it is given and must not call
// Setting() or Loaded(), which are what start it.
void Parse(Settings& settings, std::string_view text) {
  const std::string source = SourceName(settings);
  int reports = 0;
  const auto report = [&](int line, const std::string& what) {
    // Problems 1 to 8 are printed, the ninth prints this notice instead, and later ones print
    // nothing because the count has moved past the limit.
    if (reports == kMaxLineReports) Report("%s: further lines not shown\n", source.c_str());
    if (reports++ >= kMaxLineReports) return;
    Report("%s line %d: %s; the line is ignored\n", source.c_str(), line, what.c_str());
  };
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without '\n' uses up the rest of the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const SettingLine parsed = ReadSettingLine(line);
    if (parsed.kind == SettingLineKind::Blank) continue;
    if (parsed.kind == SettingLineKind::Malformed) {
      report(lineNumber, "not of the form 'key = value'");
      continue;
    }
    if (!IsKnownSettingKey(parsed.key)) {
      report(lineNumber, "unknown setting '" + std::string(parsed.key) + "'");
      continue;
    }
    // A later line for the same key overwrites both the text and the line number, so a report
    // names the line whose value is in force.
    settings.values[std::string(parsed.key)] = Value{std::string(parsed.value), lineNumber};
  }
}

void ReadFile(Settings& settings) {
  const std::string path = SettingsFilePath();
  if (path.empty()) return;
  // stat follows symlinks, so a linked settings file is read, whereas WriteSettings uses lstat and
  // refuses to replace one.
  struct stat st{};
  if (stat(path.c_str(), &st) != 0) return;  // no file: every default holds
  std::vector<uint8_t> bytes;
  // The size is checked before reading, so an oversized file is never loaded; st_size is
  // meaningful here only for a regular file.
  const bool tooLong = S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > kMaxSettingsBytes;
  if (!tooLong && (!S_ISREG(st.st_mode) || !ReadWholeFile(path, bytes, kMaxSettingsBytes))) {
    Report("%s cannot be read; the default settings hold\n", path.c_str());
    return;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // bytes is still empty when the file was too long, so the flag has to be tested as well as the
  // text.
  if (tooLong || text.find('\0') != std::string_view::npos) {
    Report("%s is not a settings file (too long, or not text); the default settings hold\n", path.c_str());
    return;
  }
  Parse(settings, text);
}

Settings& Loaded() {
  Settings& settings = State();
  if (!settings.loaded) {
    // Set before reading, so a missing or unreadable file is tried and reported once, not on every
    // question.
    settings.loaded = true;
    if (settings.testText) {
      Parse(settings, *settings.testText);
    } else {
      ReadFile(settings);
    }
  }
  return settings;
}

}  // namespace

SettingLine ReadSettingLine(std::string_view line) {
  // The comment is cut off first, so a value cannot contain '#': "record = a#b" gives "a".
  if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  line = Trim(line);
  if (line.empty()) return {};
  const size_t equals = line.find('=');
  // Only the first '=' separates: "record = a=b" gives the value "a=b". Without one the key comes
  // out empty, and the line is Malformed like "= 5". An empty value is accepted: "record =" is a
  // Setting with "".
  const std::string_view key = Trim(line.substr(0, equals == std::string_view::npos ? 0 : equals));
  if (equals == std::string_view::npos || key.empty()) return {SettingLineKind::Malformed, {}, {}};
  return {SettingLineKind::Setting, key, Trim(line.substr(equals + 1))};
}

std::string SettingsFilePath() {
  const std::string folder = ProgramConfigFolder();
  return folder.empty() ? "" : folder + "/settings.conf";
}

std::optional<std::string> Setting(std::string_view key) {
  const Settings& settings = Loaded();
  const auto found = settings.values.find(key);
  if (found == settings.values.end()) return std::nullopt;
  // Returns a copy, so the answer outlives a ReloadSettings that clears the map.
  return found->second.text;
}

void ReportSettingProblem(std::string_view key, std::string_view what) {
  Settings& settings = Loaded();
  if (!settings.reportedKeys.emplace(key).second) return;
  // Named by its line, as a line that cannot be read at all is.
  std::string where = SourceName(settings);
  // A key that no line sets is reported without a line number.
  if (const auto found = settings.values.find(key); found != settings.values.end()) {
    where += " line " + std::to_string(found->second.line);
  }
  // A string_view need not end in a zero byte, so the lengths are passed along.
  Report("%s: setting '%.*s' %.*s\n", where.c_str(), static_cast<int>(key.size()), key.data(),
               static_cast<int>(what.size()), what.data());
}

void ReportBadSetting(std::string_view key, std::string_view why) {
  ReportSettingProblem(key, std::string(why) + "; the default holds");
}

void ReadSettings() { Loaded(); }

void ReloadSettings() {
  Settings& settings = State();
  // The test text and reportedKeys are left alone: under a test, the next question parses that
  // same text again.
  settings.loaded = false;
  settings.values.clear();
}

void UseSettingsTextForTesting(std::optional<std::string> text) {
  Settings& settings = State();
  // A fresh Settings drops the loaded flag, the values and the reported keys together.
  settings = Settings{};
  settings.testText = std::move(text);
}

}  // namespace platform
