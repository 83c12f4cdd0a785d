/*
 * Turns a SaveGame into a few lines of text and back, and moves that text to and from the disk.
 * WriteSave formats the game and replaces the file; ReadSave checks what is on the disk, reads it
 * within a size limit and hands the text to ParseSave, which accepts only a complete and
 * consistent save. FormatSave and ParseSave share the line words and number bases, so a change to
 * one needs the same change in the other.
 */
#include "shell/adventure/save_game.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <vector>

#include "field/stage.h"
#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/program_identity.h"
#include "shell/text_words.h"

namespace {

// The whole first line must equal this, so a file headed with another number is refused.
constexpr std::string_view kHeader = "pokopoko save 1";
constexpr int32_t kEntryLimit = 2000;  // well past the screen either way

}  // namespace

std::string SaveFolderPath() { return platform::ProgramDataFolder(); }

std::string FormatSave(const SaveGame& s) {
  char visited[16];
  // A 32-bit value needs at most eight hex digits, so the buffer always suffices. to_chars writes
  // no terminator, which is why the string below is built from both ends.
  const auto [end, ec] = std::to_chars(visited, visited + sizeof visited, s.visited, 16);
  (void)ec;
  return std::string(kHeader) + "\nroom " + std::to_string(s.roomX) + " " + std::to_string(s.roomY) + "\nentry " +
         std::to_string(s.entryX) + " " + std::to_string(s.entryY) + "\nlife " + std::to_string(s.life) +
         "\nvisited " + std::string(visited, end) + "\n";
}

bool ParseSave(std::string_view text, SaveGame& out, std::string& why) {
  // Filled here and copied to `out` only after the last check, so refused text leaves the caller's
  // save untouched.
  SaveGame save;
  bool header = false, room = false, entry = false, life = false, visited = false;
  int lineNumber = 0;
  auto fail = [&](const char* what) {
    why = "line " + std::to_string(lineNumber) + ": " + what;
    return false;
  };
  if (text.find('\0') != std::string_view::npos) {
    why = "not text";
    return false;
  }
  while (!text.empty()) {
    std::string_view rest = NextLine(text);
    ++lineNumber;
    // Empty lines are skipped but still counted, so the line number in a reason matches the file.
    if (rest.empty()) continue;
    if (!header) {
      if (rest != kHeader) return fail("not a saved game");
      header = true;
      continue;
    }
    const std::string_view word = NextWord(rest);
    const std::string_view a = NextWord(rest), b = NextWord(rest);
    if (!TrimBlanks(rest).empty()) return fail("more values than expected");
    // The lines after the header may come in any order; a repeated one overwrites the earlier
    // value.
    if (word == "room") {
      if (!ParseWhole(a, save.roomX) || !ParseWhole(b, save.roomY) || save.roomX < 0 || save.roomY < 0 ||
          save.roomX >= kRoomsAcross || save.roomY >= kRoomsDown) {
        return fail("a room off the map");
      }
      room = true;
    } else if (word == "entry") {
      if (!ParseWhole(a, save.entryX) || !ParseWhole(b, save.entryY) || std::abs(save.entryX) > kEntryLimit ||
          std::abs(save.entryY) > kEntryLimit) {
        return fail("an entry point off the screen");
      }
      entry = true;
    } else if (word == "life") {
      if (!ParseWhole(a, save.life) || !b.empty() || save.life < 1 || save.life > kSaveMaxLife) {
        return fail("a life out of range");
      }
      life = true;
    } else if (word == "visited") {
      // Hexadecimal, one bit per room: with nine rooms the limit is 512, and 1a3 (419) passes.
      if (!ParseWhole(a, save.visited, 16) || !b.empty() || save.visited >= (1u << (kRoomsAcross * kRoomsDown))) {
        return fail("visited rooms out of range");
      }
      visited = true;
    } else {
      return fail("an unknown line");
    }
  }
  if (!header) {
    why = "empty";
    return false;
  }
  if (!room || !entry || !life || !visited) {
    why = "incomplete";
    return false;
  }
  // Room 1 0 needs bit 1, which 1a3 has set.
  if (!(save.visited & (1u << (save.roomY * kRoomsAcross + save.roomX)))) {
    why = "its room is not among the rooms visited";
    return false;
  }
  out = save;
  return true;
}

SaveRead ReadSave(const std::string& folder, SaveGame& save, std::string& why) {
  if (folder.empty()) return SaveRead::Missing;
  const std::string path = folder + "/" + kSaveFileName;
  struct stat st{};
  // lstat does not follow links, so a symbolic link fails the regular-file test below and counts
  // as damaged.
  if (lstat(path.c_str(), &st) != 0) return SaveRead::Missing;
  std::vector<uint8_t> bytes;
  if (!S_ISREG(st.st_mode) || !platform::ReadWholeFile(path, bytes, kSaveFileMaxBytes)) {
    why = "cannot be read (not a regular file, unreadable, or larger than 4 KiB)";
    return SaveRead::Damaged;
  }
  if (!ParseSave(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), save, why)) {
    return SaveRead::Damaged;
  }
  return SaveRead::Loaded;
}

bool WriteSave(const std::string& folder, const SaveGame& save, std::string& why) {
  // The folder has to exist before the file can be replaced inside it.
  if (!platform::MakeFolders(folder, why)) return false;
  return platform::ReplaceFileAtomically(folder, kSaveFileName, FormatSave(save), why);
}
