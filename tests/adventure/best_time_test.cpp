// The best time beside the saved game: only a better time replaces it, a
// file that is not one reads as none, and a link in its place is left alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shell/adventure/best_time.h"

namespace {

namespace fs = std::filesystem;

TEST(BestTime, KeepsOnlyABetterTimeAndReadsNothingFromABadFile) {
  const fs::path folder = fs::temp_directory_path() / ("poko_best_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  EXPECT_EQ(ReadBestTime(folder.string()), 0);
  EXPECT_TRUE(KeepBestTime(folder.string(), 5000));
  EXPECT_FALSE(KeepBestTime(folder.string(), 6000));
  EXPECT_EQ(ReadBestTime(folder.string()), 5000);
  EXPECT_TRUE(KeepBestTime(folder.string(), 4000));
  EXPECT_EQ(ReadBestTime(folder.string()), 4000);
  const char* bad[] = {"", "pokopoko best 1\nframes -3\n", "pokopoko best 1\nframes 12x\n", "frames 100\n",
                       "pokopoko best 1\nframes 99999999999\n"};
  for (const char* text : bad) EXPECT_EQ(ParseBestTime(text), 0) << text;
  // A link in the best time's place is neither read, nor replaced, nor
  // written through.
  fs::remove(folder / kBestTimeFileName);
  const fs::path target = folder / "elsewhere.txt";
  std::ofstream(target) << FormatBestTime(100);
  fs::create_symlink(target, folder / kBestTimeFileName);
  EXPECT_EQ(ReadBestTime(folder.string()), 0);
  EXPECT_FALSE(KeepBestTime(folder.string(), 200));
  EXPECT_EQ(ParseBestTime(FormatBestTime(100)), 100);
  std::ifstream kept(target);
  const std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, FormatBestTime(100)) << "written through the link";
  fs::remove_all(folder);
}

}  // namespace
