// The missing-picture lines: the full path, the folder when the folder is
// missing, and each said once.
#include "platform/file_reports.h"
#include "platform/program_identity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// The three kinds of path each lead to a different message, and stderr is compared as one whole
// string, so an extra, missing or reordered line fails the test.
TEST(FileReportsTest, NamesThePathOrTheMissingFolderOnce) {
  platform::SetProgramIdentity("pokopoko", "");  // the lines start with the program's name
  const fs::path dir = fs::temp_directory_path() / ("poko_reports_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "BMP");
  // This file exists but holds no picture, so it takes the "cannot read" line rather than "not
  // found".
  std::ofstream(dir / "BMP" / "broken.bmp") << "not a picture";
  // What was already said is remembered between calls, so it is cleared before the capture starts.
  platform::ResetFileReportsForTesting();
  CaptureStderr();
  // The second round repeats all five paths and must add nothing to the output.
  for (int i = 0; i < 2; ++i) {
    platform::ReportUnloadablePicture((dir / "BMP" / "gone.bmp").string());
    platform::ReportUnloadablePicture((dir / "BMP" / "broken.bmp").string());
    // Three names in one missing folder give a single line that names the folder, not the
    // pictures.
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
      platform::ReportUnloadablePicture((dir / "bmp" / "boss01" / name).string());
    }
  }
  const std::string err = GetCapturedStderr();
  EXPECT_EQ(err, "pokopoko: picture not found: " + (dir / "BMP" / "gone.bmp").string() + "\n" +
                     "pokopoko: cannot read the picture: " + (dir / "BMP" / "broken.bmp").string() + "\n" +
                     "pokopoko: picture folder not found: " + (dir / "bmp" / "boss01").string() + "\n");
  fs::remove_all(dir);
  platform::ResetFileReportsForTesting();
}

}  // namespace
