#pragma once
// A recorded session: the seed the game started with and the game keys held
// in every frame, with the game records' checksum every 600 frames. The file
// is text, one line each:
//
//   pokopoko session 1
//   seed 1766401234
//   edition adventure           only in a session of the adventure edition
//   90 -                        90 frames with no key held
//   12 RIGHT+C                  12 frames with Right and C held
//   check 600 0f1e2d3c4b5a6978  the checksum after frame 600
//   end 1234 0123456789abcdef   frames in all, and the last checksum
//
// Lines starting with '#' are comments. The end line is missing when the
// recording game did not end normally.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "shell/edition.h"

// The keys the game samples, one bit each in this order: the seven play keys
// of both editions, then the two menu keys of the adventure edition.
constexpr int kSessionGameKeyCount = 7;
constexpr int kSessionKeyCount = 9;
extern const uint32_t kSessionKeys[kSessionKeyCount];  // Up, Down, Left, Right, B, C, V, Return, Escape
constexpr int kSessionCheckEvery = 600;

// The largest session file read, and the most frames one may hold (about two
// weeks of play): a file past either is refused rather than run.
constexpr uint64_t kSessionFileMaxBytes = 64ull * 1024 * 1024;
constexpr int64_t kSessionMaxFrames = 100'000'000;

struct SessionRun {
  int64_t frames = 0;
  uint16_t keys = 0;  // bit i: kSessionKeys[i] held
};

struct SessionCheck {
  int64_t frame = 0;  // frames played when the checksum was taken
  uint64_t checksum = 0;
};

struct Session {
  unsigned seed = 0;
  Edition edition = Edition::Classic;
  std::vector<SessionRun> runs;
  std::vector<SessionCheck> checks;  // in frame order, the end line's last
  bool ended = false;                // the file has its end line
  int64_t frames = 0;                // sum of the runs
};

// Reads a session from its text. False, with a one-line reason naming the
// line, when the text is not a session or breaks a limit.
bool ParseSession(std::string_view text, Session& out, std::string& error);
// Reads a session file through the bounded file read.
bool ReadSessionFile(const std::string& path, Session& out, std::string& error);

// The key bits held right now, as the game's key sampling sees them (the
// menu keys as the adventure's menus read them, controller included).
uint16_t SampleSessionKeys();
// The virtual keys of a set of key bits, and back; keys the game does not
// sample are left out.
std::vector<uint32_t> SessionKeysHeld(uint16_t keys);
uint16_t SessionKeyBits(const std::vector<uint32_t>& held);
// Holds exactly `keys` down through platform::SetKeyDownForTesting: the
// keys in `held` (those the caller set down last time) are let go first,
// and `held` becomes `keys`.
void HoldScriptedKeys(std::vector<uint32_t>& held, const std::vector<uint32_t>& keys);

// Writes a session as it is played. Every line is flushed as it is written,
// so a game that ends abnormally leaves a record up to its last line.
struct SessionWriter {
  FILE* file = nullptr;
  int64_t frames = 0;      // frames played
  int64_t pending = 0;     // frames of the run not yet written
  uint16_t pendingKeys = 0;
};

// Creates the file and writes the header (with an edition line for any
// edition but the classic one); false when it cannot, with a short reason
// in *why when given. A symbolic link at the path is refused, not followed.
bool StartSessionFile(SessionWriter& writer, const std::string& path, unsigned seed,
                      Edition edition = Edition::Classic, std::string* why = nullptr);
// One frame played with `keys` held; `checksum` is read only on every 600th.
void AddSessionFrame(SessionWriter& writer, uint16_t keys, uint64_t (*checksum)());
// Writes the last run and the end line, and closes the file.
void EndSessionFile(SessionWriter& writer, uint64_t checksum);
