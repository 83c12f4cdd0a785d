// The recorded sessions of this folder, played again on the game's own map:
// every checksum taken while they were recorded must come out the same, so
// any change of the game's behaviour shows here. When a change is meant,
// record them again: build/tools/sessiongen build/bin tests/replays
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/session_file.h"
#include "shell/session_replay.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> SessionNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(POKO_SOURCE_DIR) / "tests" / "replays")) {
    if (entry.path().extension() == ".session") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class RecordedSession : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordedSession, ReplaysWithEveryRecordedChecksum) {
  if (!fs::exists(fs::path(POKO_PROGRAM_DIR) / "map01_teki.txt")) {
    GTEST_SKIP() << "the game's data files have not been generated";
  }
  const std::string path = std::string(POKO_SOURCE_DIR) + "/tests/replays/" + GetParam() + ".session";
  Session session;
  std::string error;
  ASSERT_TRUE(ReadSessionFile(path, session, error)) << error;
  ASSERT_TRUE(session.ended);
  ASSERT_GE(session.checks.size(), 2u);

  std::vector<ReplayCheckpoint> points;
  const int mismatches = ReplaySession(session, POKO_PROGRAM_DIR, POKO_PROGRAM_DIR,
                                       [&](const ReplayCheckpoint& point) { points.push_back(point); });
  for (const ReplayCheckpoint& point : points) {
    EXPECT_TRUE(point.recorded) << "no recorded checksum for frame " << point.frame;
    EXPECT_EQ(point.checksum, point.expected) << "first difference at frame " << point.frame;
    if (point.checksum != point.expected) break;
  }
  EXPECT_EQ(mismatches == 0, !HasFailure());
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points.back().frame, session.frames);
}

INSTANTIATE_TEST_SUITE_P(Sessions, RecordedSession, ::testing::ValuesIn(SessionNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
