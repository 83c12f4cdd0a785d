// Screenshots: the pictures folder, the file name, and the conversion of the
// 16-bit frame to 8-bit RGB rows for the PNG writer.
#include "platform/screenshot.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "platform/file_writes.h"
#include "platform/pixels.h"
#include "platform/png_file.h"
#include "platform/program_identity.h"

// AskUserDirs hands this to the child, so xdg-user-dir sees the same HOME and XDG variables as the
// program.
extern char** environ;

namespace platform {
namespace {

namespace fs = std::filesystem;

// folderKnown is kept apart from folder because "" is a real answer (no home folder); without the
// flag, that case would start xdg-user-dir again on every question.
struct ScreenshotState {
  bool folderKnown = false;
  std::string folder;
  std::set<std::string> reportedFolders;
};

ScreenshotState& State() {
  static ScreenshotState state;
  return state;
}

// The first line `xdg-user-dir PICTURES` prints, run without a shell; ""
// when it cannot be run or says nothing.
std::string AskUserDirs() {
  int fds[2];
  if (pipe(fds) != 0) return std::string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  // The child needs only the writing end, already copied onto its standard output; the reading end
  // stays with the parent.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char program[] = "xdg-user-dir";
  char name[] = "PICTURES";
  char* argv[] = {program, name, nullptr};
  pid_t child = 0;
  const bool started = posix_spawnp(&child, program, &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the writing end has to go before the read loop: read reports the end of
  // the data only once no writing end is open, so keeping it would leave the loop waiting forever.
  close(fds[1]);
  std::string answer;
  if (started) {
    char buffer[512];
    ssize_t got = 0;
    // A path is far shorter; the bound keeps a runaway answer out.
    while (answer.size() < 4096 && (got = read(fds[0], buffer, sizeof buffer)) > 0) answer.append(buffer, got);
  }
  // Closed before waitpid, so a child that still has more to print gets a write error instead of
  // blocking on a full pipe while we wait for it.
  close(fds[0]);
  if (started) {
    int status = 0;
    // Collects the child so no zombie stays behind. What it printed counts only if it exited
    // normally with status 0.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer.clear();
  }
  const size_t end = answer.find('\n');
  if (end != std::string::npos) answer.resize(end);
  return answer;
}

// An answer must be absolute and differ from the home folder. Both paths are normalised first, so
// "/home/./user" counts as "/home/user". A HOME that is unset or relative is treated as no home:
// an absolute answer is then still taken, but there is no fallback.
std::string FindPicturesFolder() {
  const char* home = std::getenv("HOME");
  const std::string homeFolder = home != nullptr && home[0] == '/' ? home : "";
  const std::string answer = AskUserDirs();
  // xdg-user-dir answers the home folder itself when no pictures folder is
  // configured.
  if (!answer.empty() && answer[0] == '/' && fs::path(answer).lexically_normal() != fs::path(homeFolder).lexically_normal()) {
    return answer;
  }
  if (homeFolder.empty()) return std::string();
  return homeFolder + "/Pictures";
}

void ReportOnce(const std::string& folder, const std::string& why) {
  // insert tells whether the folder was new to the set. The empty name is an entry like the
  // others, so a missing home folder is also reported just once.
  if (!State().reportedFolders.insert(folder).second) return;
  Report("cannot save screenshots in %s: %s\n", folder.empty() ? "(no pictures folder)" : folder.c_str(),
         why.c_str());
}

}  // namespace

std::string PicturesFolder() {
  ScreenshotState& state = State();
  if (!state.folderKnown) {
    state.folder = FindPicturesFolder();
    state.folderKnown = true;
  }
  return state.folder;
}

void SetPicturesFolderForTesting(const std::string& folder) {
  State().folder = folder;
  // An empty folder clears the flag, so the next PicturesFolder call asks the system again.
  State().folderKnown = !folder.empty();
  State().reportedFolders.clear();
}

std::string ScreenshotFileName(const std::tm& t, int number) {
  // Six ints of at most 11 characters and six dashes make 72, so even a nonsensical time fits.
  char stamp[80];
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 print as 2026-12.
  std::snprintf(stamp, sizeof stamp, "-%04d-%02d-%02d-%02d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  std::string result = ProgramName() + stamp;
  if (number > 1) result += "-" + std::to_string(number);
  return result + ".png";
}

std::string SaveScreenshot(const Surface& frame, const std::string& folder) {
  // pitch is in bytes, two per pixel. The last row needs only its visible pixels, not a full
  // pitch: 800 x 600 with a pitch of 1616 needs 808 * 599 + 800 = 484792 pixels. The loops below
  // index without further checks and rely on this.
  if (frame.width <= 0 || frame.height <= 0 || frame.pitch < frame.width * 2 ||
      frame.pixels.size() < static_cast<size_t>(frame.pitch / 2) * static_cast<size_t>(frame.height - 1) +
                                static_cast<size_t>(frame.width)) {
    return std::string();
  }
  if (folder.empty()) {
    ReportOnce(folder, "there is no home folder");
    return std::string();
  }
  std::error_code ec;
  // The error code decides, not the return value, which is also false when the folder already
  // exists.
  fs::create_directories(folder, ec);
  if (ec) {
    ReportOnce(folder, ec.message());
    return std::string();
  }
  std::vector<uint8_t> rgb(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3);
  const size_t rowPixels = static_cast<size_t>(frame.pitch / 2);
  const int greenBits = GetPixelLayout() == PixelLayout::Rgb555 ? 5 : 6;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      uint8_t* out = &rgb[(static_cast<size_t>(y) * frame.width + x) * 3];
      UnpackRgb(frame.pixels[rowPixels * y + x], out[0], out[1], out[2]);
      // The top bits repeated into the empty low ones, so white is 255.
      out[0] |= out[0] >> 5;
      // Green has 6 bits in the 565 layout, so only two low bits are empty: 252 >> 6 is 3, and 252
      // | 3 is 255. With 5 bits, 248 >> 5 is 7, giving 255 as well. A shift of 5 on 6-bit green
      // would overwrite its lowest real bit.
      out[1] |= out[1] >> greenBits;
      out[2] |= out[2] >> 5;
    }
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string error;
  std::vector<uint8_t> png;
  // Encoded in memory before a file is created, so a failure here leaves no empty file in the
  // folder.
  if (!EncodePng(frame.width, frame.height, 3, rgb.data(), png, error)) {
    ReportOnce(folder, error);
    return std::string();
  }
  // Each screenshot is a new file: a name that is taken by anything, a link
  // planted there included, is passed over for the next one.
  std::string path;
  std::FILE* file = nullptr;
  // Starting at EEXIST lets the first round run. After that only a taken name leads to another
  // try, up to number 99; a different error, such as a missing permission, ends the loop at once
  // and is the one reported.
  int openErrno = EEXIST;
  for (int number = 1; number < 100 && file == nullptr && openErrno == EEXIST; ++number) {
    path = folder + "/" + ScreenshotFileName(local, number);
    file = CreateNewFile(path);
    openErrno = file == nullptr ? errno : 0;
  }
  if (file == nullptr) {
    ReportOnce(folder, std::strerror(openErrno));
    return std::string();
  }
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // Saved now because fclose may change errno.
  const int writeErrno = errno;
  // fclose stands first so that the file is closed even after a short write. Its result matters
  // too: buffered data may reach the disk only here, and a full disk shows up then.
  if (std::fclose(file) != 0 || !written) {
    std::remove(path.c_str());
    ReportOnce(folder, std::strerror(written ? errno : writeErrno));
    return std::string();
  }
  std::printf("%s\n", path.c_str());
  // Standard output is buffered in blocks when it goes to a pipe; without the flush a program
  // reading the path would get it much later.
  std::fflush(stdout);
  return path;
}

}  // namespace platform
