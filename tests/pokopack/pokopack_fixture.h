#pragma once
// Running the pack tool as a user runs it: a scratch folder of the test's
// own, and the tool's exit status and output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pokopacktest {

namespace fs = std::filesystem;

inline const fs::path kTool = fs::path(POKO_PROGRAM_DIR) / "pokopack";

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

inline std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// `dir` is made afresh for each test, named after the suite and the process.
class PokopackFixture : public ::testing::Test {
 protected:
  explicit PokopackFixture(std::string scratchName) : scratchName_(std::move(scratchName)) {}

  void SetUp() override {
    if (!fs::exists(kTool)) GTEST_SKIP() << "pokopack is not built";
    dir = fs::temp_directory_path() / (scratchName_ + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir.empty()) fs::remove_all(dir, ignored);
  }

  // Runs `pokopack ARGS` (ARGS quoted by the caller) and collects its output.
  // A run that has not ended after a minute is stopped (status 124), so a
  // tool waiting on something fails the test instead of holding it up.
  // `limits` runs first in the same shell (a ulimit, say).
  ToolRun Pokopack(const std::string& args, const std::string& limits = "") {
    const std::string command = (limits.empty() ? "" : limits + "; ") + "timeout 60 " + Quoted(kTool) + " " +
                                args + " > " + Quoted(dir / "out") + " 2> " + Quoted(dir / "err");
    const int status = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadText(dir / "out");
    run.err = ReadText(dir / "err");
    return run;
  }

  fs::path dir;

 private:
  std::string scratchName_;
};

}  // namespace pokopacktest
