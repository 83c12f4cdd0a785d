// The showcase draws every page headless: `pokoshowcase --shot DIR` must
// end well and leave one full-screen picture per page, no two alike and
// none of one colour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened reads as empty, so a listed picture that is missing fails the size
// check in the caller.
std::vector<char> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShowcaseShot, WritesOneDistinctPicturePerPage) {
  // The process id in the name keeps runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("poko_showcase_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string command = std::string(POKO_PROGRAM_DIR) + "/pokoshowcase --shot " + folder.string();
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> written;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string path = line;
    if (!path.empty() && path.back() == '\n') path.pop_back();
    written.push_back(path);
  }
  // The output is read to its end before pclose, which waits for the program; 0 means it exited by
  // itself with code 0.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_GE(written.size(), 2u);

  std::set<std::vector<char>> pictures;
  for (const std::string& path : written) {
    const std::vector<char> bytes = ReadAll(path);
    // 54 bytes ahead of the pixels and three for each of 800 x 600 pixels make 1,440,054. This
    // must be an ASSERT, since the next line steps 54 bytes into the data.
    ASSERT_EQ(bytes.size(), 54u + 800u * 600u * 3u) << path;
    // This counts distinct byte values, not colours: a picture of one colour has at most three,
    // one for each byte of its pixel.
    const std::set<char> values(bytes.begin() + 54, bytes.end());
    EXPECT_GT(values.size(), 8u) << path << " is nearly one colour";
    pictures.insert(bytes);
  }
  // The set holds whole file contents, so two equal pictures collapse into one entry and the
  // counts differ.
  EXPECT_EQ(pictures.size(), written.size()) << "two pages drew the same picture";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// Runs the shot command for `folder`; standard error lands in errors.
int RunShots(const std::string& folder, const std::string& errorsFile, std::vector<std::string>& written) {
  // The single quotes let the shell take paths with spaces, but neither path may itself contain a
  // single quote. Standard error goes to its own file, so only the program's standard output
  // reaches the pipe.
  const std::string command =
      std::string(POKO_PROGRAM_DIR) + "/pokoshowcase --shot '" + folder + "' 2>'" + errorsFile + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string path = line;
    if (!path.empty() && path.back() == '\n') path.pop_back();
    // Paths are appended, so a caller that reuses the vector clears it between runs.
    written.push_back(path);
  }
  return pclose(pipe);
}

TEST(ShowcaseShot, MakesAMissingFolderAndSaysOnceWhyOneCannotBeMade) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("poko_showcase_dirs_" + std::to_string(getpid()));
  std::filesystem::create_directories(scratch);
  const std::string errors = (scratch / "errors.txt").string();

  std::vector<std::string> written;
  // Two levels are missing here, so making just the last folder would not be enough.
  const std::filesystem::path nested = scratch / "not" / "there";
  EXPECT_EQ(RunShots(nested.string(), errors, written), 0);
  EXPECT_GE(written.size(), 2u);
  for (const std::string& path : written) EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
  EXPECT_TRUE(ReadAll(errors).empty());

  // A folder under a plain file cannot be made: one line with the reason.
  std::ofstream(scratch / "plain") << "x";
  written.clear();
  EXPECT_NE(RunShots((scratch / "plain" / "shots").string(), errors, written), 0);
  EXPECT_TRUE(written.empty());
  const std::vector<char> bytes = ReadAll(errors);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  // This is the system's text for ENOTDIR, the error for a path that runs through a plain file.
  EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;

  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

}  // namespace
