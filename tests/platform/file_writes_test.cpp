// Files the program replaces or makes never write through a planted link,
// and a replacement is all or nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_writes.h"

namespace {

namespace fs = std::filesystem;

// Each test works in an empty folder of its own, so whatever a call leaves behind can be found by
// listing it.
class FileWritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("poko_file_writes_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // With an error code passed, a failed removal is reported there instead of thrown out of the
    // teardown.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Replace(const fs::path& path, const std::string& text, std::string& error) {
    return platform::ReplaceFile(path.string(), reinterpret_cast<const uint8_t*>(text.data()), text.size(), error);
  }
  fs::path folder;
};

TEST_F(FileWritesTest, ReplacingSwapsInTheNewFileAndNeverFollowsALink) {
  std::string error;
  const fs::path file = folder / "picture.bmp";
  ASSERT_TRUE(Replace(file, "first", error)) << error;
  ASSERT_TRUE(Replace(file, "second", error)) << error;
  EXPECT_EQ(Read(file), "second");

  // A link at the name is itself replaced; what it points at is untouched.
  const fs::path target = folder / "elsewhere";
  std::ofstream(target) << "keep";
  const fs::path linked = folder / "linked.bmp";
  fs::create_symlink(target, linked);
  ASSERT_TRUE(Replace(linked, "new", error)) << error;
  // Reading through the name gives "new" even if the write had followed the link, so the link's
  // absence and the target's old text are what prove the replacement.
  EXPECT_FALSE(fs::is_symlink(linked));
  EXPECT_EQ(Read(linked), "new");
  EXPECT_EQ(Read(target), "keep");

  // A name that cannot take a file fails with the reason and leaves nothing.
  fs::create_directory(folder / "taken");
  // A folder already holds this name. In the next case the parent folder is missing, and the error
  // must be the system's own text for that.
  EXPECT_FALSE(Replace(folder / "taken", "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Replace(folder / "missing" / "x.bmp", "x", error));
  EXPECT_EQ(error, std::strerror(ENOENT));
  // The listing includes hidden names, so a temporary file left by either failed call would raise
  // the count above 4.
  size_t entries = 0;
  for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it) ++entries;
  EXPECT_EQ(entries, 4u) << "picture.bmp, elsewhere, linked.bmp and taken; no temporary left";
}

TEST_F(FileWritesTest, ANewFileIsRefusedUnderATakenNameOrADanglingLink) {
  const fs::path dangling = folder / "shot.png";
  // The link's target lies in a folder that does not exist. An open that followed the link would
  // fail with ENOENT, so EEXIST below shows that the link itself was refused.
  fs::create_symlink(folder / "nowhere" / "planted.png", dangling);
  // Cleared first, so that the value checked below can only come from this call.
  errno = 0;
  EXPECT_EQ(platform::CreateNewFile(dangling.string()), nullptr);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_FALSE(fs::exists(folder / "nowhere"));

  const fs::path fresh = folder / "shot-2.png";
  std::FILE* file = platform::CreateNewFile(fresh.string());
  ASSERT_NE(file, nullptr);
  std::fputs("png", file);
  // Closing flushes the text to disk, which the read on the next line depends on.
  std::fclose(file);
  EXPECT_EQ(Read(fresh), "png");
  // The refusal must also leave the existing file's contents alone, neither emptied nor rewritten.
  EXPECT_EQ(platform::CreateNewFile(fresh.string()), nullptr);
  EXPECT_EQ(Read(fresh), "png");
}

}  // namespace
