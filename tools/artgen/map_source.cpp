/*
 * Reads the stage file, then the legend, then the nine rooms, and pastes each room into one
 * map-wide character grid. The order matters: the stage plan supplies the room file names, and
 * each room is checked against the finished legend. After a successful read every cell has a
 * legend entry, which MapSource::At relies on. Parsers work on text in memory and stop at the
 * first fault, leaving a message that begins with the file and line.
 */
#include "map_source.h"

#include <fstream>
#include <sstream>

namespace art::map {
namespace {

// Splits a file into lines, dropping a '\r' before each '\n' and the empty
// piece after a final line break.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char ch : text) {
    if (ch == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += ch;
    }
  }
  // A last line without a line break still counts, so "a\nb" and "a\nb\n" both give two lines.
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// `line` counts from 1, so callers add 1 to their loop index.
std::string At(const std::string& file, size_t line) {
  return file + ":" + std::to_string(line) + ": ";
}

// Spaces, control bytes and non-ASCII bytes are spelled in hex to keep messages readable: a tab
// becomes byte 0x09.
std::string Shown(unsigned char ch) {
  if (ch > ' ' && ch < 127) return std::string("'") + static_cast<char>(ch) + "'";
  static const char* hex = "0123456789ABCDEF";
  return std::string("byte 0x") + hex[ch >> 4] + hex[ch & 15];
}

// Binary mode leaves line endings for SplitLines to handle. An empty file succeeds with empty
// text, since the failed insertion marks only the string stream.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  text = s.str();
  return !f.bad();
}

// An empty `dir` leaves the name relative to the current folder.
std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty() || dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// Accepts exactly one digit, so "02" and "+1" are refused, and `value` is untouched on failure.
// The upper digit is kRoomsAcross - 1 written out and must change with it.
bool ParseRoomNumber(const std::string& token, int& value) {
  if (token.size() != 1 || token[0] < '0' || token[0] > '2') return false;
  value = token[0] - '0';
  return true;
}

// A -1 or an empty name means not given yet. Rooms are stored at row * 3 + column, with the line
// that named each one kept for messages.
struct StagePlan {
  int startX = -1, startY = -1, boss = -1;
  std::array<std::string, kRoomsAcross * kRoomsAcross> rooms;
  std::array<size_t, kRoomsAcross * kRoomsAcross> roomLines{};
};

// Entries may come in any order, so completeness is checked only after the last line. A repeated
// start or boss replaces the earlier value, while a repeated room is an error.
bool ParseStage(const std::string& text, const std::string& file, StagePlan& plan,
                std::string& error) {
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::istringstream words(lines[i]);
    std::string key;
    // Blank lines yield no word and are skipped too. A '#' later in a line is not a comment but
    // one more argument.
    if (!(words >> key) || key[0] == '#') continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    const std::string where = At(file, i + 1);
    if (key == "start") {
      if (args.size() != 2 || !ParseRoomNumber(args[0], plan.startX) ||
          !ParseRoomNumber(args[1], plan.startY)) {
        error = where + "expected \"start <column 0-2> <row 0-2>\"";
        return false;
      }
    } else if (key == "boss") {
      if (args.size() != 1 || !ParseRoomNumber(args[0], plan.boss)) {
        error = where + "expected \"boss <0-2>\" (the dragon's room is (n, n))";
        return false;
      }
    } else if (key == "room") {
      int x = 0, y = 0;
      if (args.size() != 3 || !ParseRoomNumber(args[0], x) || !ParseRoomNumber(args[1], y)) {
        error = where + "expected \"room <column 0-2> <row 0-2> <file name>\"";
        return false;
      }
      // Column 2, row 1 gives place 1 * 3 + 2 = 5.
      const int place = y * kRoomsAcross + x;
      if (!plan.rooms[place].empty()) {
        error = where + "room (" + args[0] + ", " + args[1] + ") was already given on line " +
                std::to_string(plan.roomLines[place]);
        return false;
      }
      plan.rooms[place] = args[2];
      plan.roomLines[place] = i + 1;
    } else {
      error = where + "unknown entry \"" + key + "\" (expected start, boss or room)";
      return false;
    }
  }
  // A missing entry has no line of its own, so the message points at the last line of the file.
  const std::string end = At(file, lines.size());
  if (plan.startX < 0) {
    error = end + "no \"start\" line";
    return false;
  }
  if (plan.boss < 0) {
    error = end + "no \"boss\" line";
    return false;
  }
  for (int place = 0; place < kRoomsAcross * kRoomsAcross; ++place) {
    if (plan.rooms[place].empty()) {
      error = end + "no file for room (" + std::to_string(place % kRoomsAcross) + ", " +
              std::to_string(place / kRoomsAcross) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace

// Valid only for a cell inside the map of a successfully read source; the legend entry is
// dereferenced without a test. Note that the column comes first here but the row first in `cells`.
Material MapSource::At(int col, int row) const {
  return *legend[static_cast<unsigned char>(cells[row][col])];
}

std::string MapSource::Where(int col, int row) const {
  const int place = (row / kRoomRows) * kRoomsAcross + col / kRoomCols;
  return roomFiles[place] + ":" + std::to_string(row % kRoomRows + 1) + ":" +
         std::to_string(col % kRoomCols + 1);
}

bool ParseLegend(const std::string& text, const std::string& file,
                 std::array<std::optional<Material>, 128>& legend, std::string& error) {
  // Old entries are dropped first, so on failure the legend holds just the entries read so far.
  legend.fill(std::nullopt);
  std::array<size_t, 128> definedOn{};
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string where = At(file, i + 1);
    // An entry reads: 'c' material-name [description]
    if (line.size() < first + 3 || line[first] != '\'' || line[first + 2] != '\'') {
      error = where + "expected an entry like  '.' grass";
      return false;
    }
    const unsigned char ch = static_cast<unsigned char>(line[first + 1]);
    // This range also keeps `ch` within the 128 entries indexed below.
    if (ch <= ' ' || ch >= 127) {
      error = where + Shown(ch) + " cannot stand for a cell; use a visible ASCII character";
      return false;
    }
    // Words after the name are ignored. A missing name stays empty and is reported as an unknown
    // material.
    std::istringstream rest(line.substr(first + 3));
    std::string name;
    rest >> name;
    const std::optional<Material> material = MaterialByName(name);
    if (!material) {
      error = where + "unknown material \"" + name + "\"";
      return false;
    }
    // Only the character must be unique; several characters may share one material.
    if (legend[ch]) {
      error = where + Shown(ch) + " is already defined on line " + std::to_string(definedOn[ch]);
      return false;
    }
    legend[ch] = material;
    definedOn[ch] = i + 1;
  }
  return true;
}

bool ParseRoom(const std::string& text, const std::string& file,
               const std::array<std::optional<Material>, 128>& legend,
               std::vector<std::string>& rows, std::string& error) {
  std::vector<std::string> lines = SplitLines(text);
  // Extra empty lines after row 72 are tolerated and cut off, but a line holding even one space is
  // an error.
  if (lines.size() > static_cast<size_t>(kRoomRows)) {
    for (size_t i = kRoomRows; i < lines.size(); ++i) {
      if (!lines[i].empty()) {
        error = At(file, i + 1) + "a room has " + std::to_string(kRoomRows) +
                " rows; this is row " + std::to_string(i + 1);
        return false;
      }
    }
    lines.resize(kRoomRows);
  }
  if (lines.size() < static_cast<size_t>(kRoomRows)) {
    error = At(file, lines.size() + 1) + "the room ends after " + std::to_string(lines.size()) +
            " rows; it needs " + std::to_string(kRoomRows);
    return false;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Length is counted in bytes, so a multi-byte character makes the row too long.
    if (line.size() != static_cast<size_t>(kRoomCols)) {
      error = At(file, i + 1) + "the row has " + std::to_string(line.size()) +
              " characters; a room row has " + std::to_string(kRoomCols);
      return false;
    }
    for (size_t c = 0; c < line.size(); ++c) {
      const unsigned char ch = static_cast<unsigned char>(line[c]);
      // The range test must come first, because the legend has no entry for bytes of 128 and
      // above.
      if (ch >= 128 || !legend[ch]) {
        error = At(file, i + 1) + "column " + std::to_string(c + 1) + ": " + Shown(ch) +
                " is not in the legend";
        return false;
      }
    }
  }
  // `rows` is replaced only once the whole room has passed.
  rows = std::move(lines);
  return true;
}

// `out` is filled step by step, so its contents are usable only when this returns true.
bool ReadMapSource(const std::string& dir, MapSource& out, std::string& error) {
  const std::string stagePath = JoinPath(dir, kStageFile);
  std::string text;
  if (!ReadFile(stagePath, text)) {
    error = stagePath + ":0: cannot read the file";
    return false;
  }
  StagePlan plan;
  if (!ParseStage(text, stagePath, plan, error)) return false;

  const std::string legendPath = JoinPath(dir, kLegendFile);
  if (!ReadFile(legendPath, text)) {
    error = legendPath + ":0: cannot read the file";
    return false;
  }
  if (!ParseLegend(text, legendPath, out.legend, error)) return false;

  out.startRoomX = plan.startX;
  out.startRoomY = plan.startY;
  out.bossRoom = plan.boss;
  // The grid gets its full size first, so rooms can be pasted in place.
  out.cells.assign(kMapRows, std::string(kMapCols, ' '));
  for (int place = 0; place < kRoomsAcross * kRoomsAcross; ++place) {
    const std::string path = JoinPath(dir, plan.rooms[place]);
    out.roomFiles[place] = path;
    if (!ReadFile(path, text)) {
      error = path + ":0: cannot read the file (named on " + stagePath + ":" +
              std::to_string(plan.roomLines[place]) + ")";
      return false;
    }
    std::vector<std::string> rows;
    if (!ParseRoom(text, path, out.legend, rows, error)) return false;
    const int x0 = (place % kRoomsAcross) * kRoomCols;
    const int y0 = (place / kRoomsAcross) * kRoomRows;
    // Place 5 starts at column 192, row 72. Each paste swaps 96 characters for 96, so row lengths
    // and the neighbouring rooms stay unchanged.
    for (int r = 0; r < kRoomRows; ++r) out.cells[y0 + r].replace(x0, kRoomCols, rows[r]);
  }
  return true;
}

}  // namespace art::map
