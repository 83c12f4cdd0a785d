/*
 * Turns played frames into session text and back. While recording, AddSessionFrame gathers frames
 * with equal keys into a pending run, which is written when the keys change, at a checksum or at
 * the end. ParseSession reads the same lines in one pass and checks each checksum's frame number
 * against the sum of the runs before it. Both sides share the bit order of kSessionKeys, and the
 * sampling and holding functions use it to go between key bits and virtual keys.
 */
#include "shell/session_file.h"

#include <charconv>
#include <cinttypes>

#include "actors/party/player.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "shell/menu_keys.h"
#include "shell/text_words.h"

// The order fixes the meaning of each key bit and must match kKeyNames below. The play keys have
// to come first, because SampleSessionKeys treats every place from kSessionGameKeyCount on as a
// menu key.
const uint32_t kSessionKeys[kSessionKeyCount] = {
    platform::vk::Up, platform::vk::Down, platform::vk::Left, platform::vk::Right,
    KeyDash, KeySwing, KeyCall, platform::vk::Return, platform::vk::Escape,
};

namespace {

constexpr const char* kKeyNames[kSessionKeyCount] = {"UP", "DOWN", "LEFT", "RIGHT", "B", "C", "V", "ENTER", "ESC"};
constexpr std::string_view kHeader = "pokopoko session 1";

// "RIGHT+C" sets bit 3 (8) and bit 5 (32), giving 40. A repeated name sets the same bit again; an
// unknown or empty name, as in "UP++C", fails.
bool ParseKeys(std::string_view word, uint16_t& keys) {
  keys = 0;
  if (word == "-") return true;
  if (word.empty()) return false;
  while (!word.empty()) {
    // Without a '+', find gives npos, and the minimum makes the name run to the end of the word.
    const size_t plus = std::min(word.find('+'), word.size());
    const std::string_view name = word.substr(0, plus);
    int bit = 0;
    while (bit < kSessionKeyCount && name != kKeyNames[bit]) ++bit;
    if (bit == kSessionKeyCount) return false;
    keys |= static_cast<uint16_t>(1u << bit);
    word.remove_prefix(plus);
    if (!word.empty()) {
      word.remove_prefix(1);  // the '+'
      // A '+' with nothing after it is refused.
      if (word.empty()) return false;
    }
  }
  return true;
}

// Reads "FRAME CHECKSUM" after a check or end word.
bool ParseCheck(std::string_view rest, SessionCheck& check) {
  const std::string_view frame = NextWord(rest);
  const std::string_view sum = NextWord(rest);
  // The checksum must be exactly 16 characters, the zero-padded width WriteCheck prints, so a line
  // cut short is not taken for a smaller number.
  return ParseWhole(frame, check.frame) && sum.size() == 16 && ParseWhole(sum, check.checksum, 16) &&
         TrimBlanks(rest).empty();
}

bool WriteLine(FILE* file, const char* text) {
  return file && std::fputs(text, file) >= 0 && std::fflush(file) == 0;
}

// Writes 12 frames with bits 3 and 5 set as "12 RIGHT+C". With nothing pending it writes no line,
// since ParseSession refuses a run of 0 frames.
void WritePending(SessionWriter& writer) {
  if (writer.pending == 0) return;
  std::string line = std::to_string(writer.pending) + " ";
  if (writer.pendingKeys == 0) line += "-";
  for (int bit = 0; bit < kSessionKeyCount; ++bit) {
    if (!(writer.pendingKeys & (1u << bit))) continue;
    // The line ends in a blank only before the first name, so the '+' goes between names.
    if (line.back() != ' ') line += "+";
    line += kKeyNames[bit];
  }
  line += "\n";
  WriteLine(writer.file, line.c_str());
  writer.pending = 0;
}

// The longest line is 5 + 1 + 20 + 1 + 16 characters, a newline and the terminator, 45 in all, so
// the buffer holds it.
void WriteCheck(SessionWriter& writer, const char* word, uint64_t checksum) {
  char line[64];
  std::snprintf(line, sizeof line, "%s %" PRId64 " %016" PRIx64 "\n", word, writer.frames, checksum);
  WriteLine(writer.file, line);
}

}  // namespace

// On false, out holds whatever was read before the bad line, so callers should use it only after
// true.
bool ParseSession(std::string_view text, Session& out, std::string& error) {
  out = Session{};
  int lineNumber = 0;
  bool haveHeader = false, haveSeed = false;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNumber) + ": " + why;
    return false;
  };
  while (!text.empty()) {
    const std::string_view line = NextLine(text);
    ++lineNumber;
    // Skipped lines are counted first, so the number in an error matches the line in the file.
    if (line.empty() || line.front() == '#') continue;
    if (line.find('\0') != std::string_view::npos) return fail("not text");
    if (!haveHeader) {
      if (line != kHeader) return fail("not a session file (it must begin with \"pokopoko session 1\")");
      haveHeader = true;
      continue;
    }
    if (out.ended) return fail("a line after the end line");
    std::string_view rest = line;
    const std::string_view word = NextWord(rest);
    if (!haveSeed) {
      if (word != "seed" || !ParseWhole(NextWord(rest), out.seed) || !TrimBlanks(rest).empty()) {
        return fail("the second line must be \"seed NUMBER\"");
      }
      haveSeed = true;
      continue;
    }
    if (word == "edition") {
      if (!out.runs.empty() || !out.checks.empty() || !EditionFromName(NextWord(rest), out.edition) ||
          !TrimBlanks(rest).empty()) {
        return fail("expected \"edition classic\" or \"edition adventure\" before the first run");
      }
      continue;
    }
    if (word == "check" || word == "end") {
      SessionCheck check;
      if (!ParseCheck(rest, check)) return fail("expected \"" + std::string(word) + " FRAME CHECKSUM\"");
      // After runs of 90 and 510 frames only "check 600" fits here; a lost or altered run is
      // caught at the next checksum.
      if (check.frame != out.frames) return fail("a checksum for frame " + std::to_string(check.frame) +
                                                 " after " + std::to_string(out.frames) + " frames");
      out.checks.push_back(check);
      // The end line's checksum joins the list like any other, and from here on a further line
      // that is not blank or a comment is an error.
      out.ended = word == "end";
      continue;
    }
    SessionRun run;
    if (!ParseWhole(word, run.frames) || run.frames < 1) return fail("expected \"FRAMES KEYS\"");
    // Comparing with the room left, rather than adding first, keeps a huge count from overflowing
    // the sum.
    if (run.frames > kSessionMaxFrames - out.frames) return fail("more frames than a session may hold");
    const std::string_view keys = NextWord(rest);
    if (!ParseKeys(keys, run.keys) || !TrimBlanks(rest).empty()) {
      return fail("keys must be '-' or names from UP DOWN LEFT RIGHT B C V ENTER ESC joined by '+'");
    }
    out.frames += run.frames;
    out.runs.push_back(run);
  }
  // A text of nothing but blank lines and comments also ends here.
  if (!haveHeader) {
    error = "not a session file (it is empty)";
    return false;
  }
  if (!haveSeed) return fail("no seed line");
  return true;
}

bool ReadSessionFile(const std::string& path, Session& out, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes, kSessionFileMaxBytes)) {
    error = "cannot open (missing, not a regular file, or larger than 64 MiB)";
    return false;
  }
  return ParseSession(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), out, error);
}

uint16_t SampleSessionKeys() {
  uint16_t keys = 0;
  for (int bit = 0; bit < kSessionKeyCount; ++bit) {
    const bool held = bit < kSessionGameKeyCount ? platform::IsKeyDown(kSessionKeys[bit])
                                                 : MenuKeyHeld(kSessionKeys[bit]);
    if (held) keys |= static_cast<uint16_t>(1u << bit);
  }
  return keys;
}

std::vector<uint32_t> SessionKeysHeld(uint16_t keys) {
  std::vector<uint32_t> held;
  for (int bit = 0; bit < kSessionKeyCount; ++bit) {
    if (keys & (1u << bit)) held.push_back(kSessionKeys[bit]);
  }
  return held;
}

// Letting go comes before pressing, so a key in both lists ends up down; the other order would
// release it.
void HoldScriptedKeys(std::vector<uint32_t>& held, const std::vector<uint32_t>& keys) {
  for (uint32_t vk : held) platform::SetKeyDownForTesting(vk, false);
  held = keys;
  for (uint32_t vk : held) platform::SetKeyDownForTesting(vk, true);
}

uint16_t SessionKeyBits(const std::vector<uint32_t>& held) {
  uint16_t keys = 0;
  for (uint32_t vk : held) {
    for (int bit = 0; bit < kSessionKeyCount; ++bit) {
      if (kSessionKeys[bit] == vk) keys |= static_cast<uint16_t>(1u << bit);
    }
  }
  return keys;
}

// On failure writer.file is null, which makes AddSessionFrame and EndSessionFile do nothing, so
// the game can play on unrecorded.
bool StartSessionFile(SessionWriter& writer, const std::string& path, unsigned seed, Edition edition,
                      std::string* why) {
  writer = SessionWriter{};
  std::string reason;
  writer.file = platform::CreateRegularFile(path, reason);
  if (!writer.file) {
    if (why) *why = reason;
    return false;
  }
  std::string header = std::string(kHeader) + "\nseed " + std::to_string(seed) + "\n";
  // A file without this line reads back as classic, the default in Session.
  if (edition != Edition::Classic) header += std::string("edition ") + EditionName(edition) + "\n";
  if (!WriteLine(writer.file, header.c_str())) {
    if (why) *why = "the header could not be written";
    std::fclose(writer.file);
    writer.file = nullptr;
    return false;
  }
  return true;
}

// With no key held for 700 frames, frame 600 writes "600 -" and its check line, and the other 100
// wait for the next write. The run must go out before the check line, or ParseSession would find
// the frame number ahead of the runs.
void AddSessionFrame(SessionWriter& writer, uint16_t keys, uint64_t (*checksum)()) {
  if (!writer.file) return;
  if (writer.pending > 0 && keys != writer.pendingKeys) WritePending(writer);
  writer.pendingKeys = keys;
  ++writer.pending;
  ++writer.frames;
  if (writer.frames % kSessionCheckEvery == 0) {
    WritePending(writer);
    WriteCheck(writer, "check", checksum());
  }
}

// Clearing the file pointer makes a second call do nothing.
void EndSessionFile(SessionWriter& writer, uint64_t checksum) {
  if (!writer.file) return;
  WritePending(writer);
  WriteCheck(writer, "end", checksum);
  std::fclose(writer.file);
  writer.file = nullptr;
}
