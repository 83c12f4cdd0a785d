// A sound pack name that is a folder or a named pipe is a pack that does not
// open, answered at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "el/sound/sound_pack.h"

namespace {

TEST(SoundPackOpen, AFolderOrAPipeIsNoPack) {
  std::string pattern = (std::filesystem::temp_directory_path() / "poko-pack-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string pipe = pattern + "/pipe.pak";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  elSound::PackFile pack;
  alarm(60);  // an open that waits on the pipe ends the test here
  EXPECT_FALSE(elSound::OpenPack(pipe, pack));
  EXPECT_FALSE(elSound::OpenPack(pattern, pack));
  alarm(0);
  EXPECT_EQ(pack.file, nullptr);
  std::filesystem::remove_all(pattern);
}

}  // namespace
