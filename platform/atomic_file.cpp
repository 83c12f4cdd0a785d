/*
 * Creates folder chains and swaps in whole files through POSIX calls, reporting failures as false
 * plus a short text in `why`. MakeFolders builds the path that ReplaceFileAtomically expects to
 * exist, since the latter creates no folders. Both finish or begin by opening the folder without
 * following a final link, and the replacement then does all its work relative to that one
 * descriptor.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "platform/file_writes.h"

namespace platform {
namespace {

// Owns one descriptor and closes it on every return path; copying is deleted because two owners
// would close the same number twice.
struct Fd {
  int fd = -1;
  explicit Fd(int value) : fd(value) {}
  ~Fd() {
    if (fd >= 0) close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Opens a folder whose last component is not a link (the folders above it
// are the user's choice and are followed as the system does); -1 otherwise.
int OpenFolderNoLink(const std::string& folder) {
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

bool MakeFolders(const std::string& folder, std::string& why) {
  if (folder.empty()) {
    why = "no folder";
    return false;
  }
  // Makes each prefix in turn, parents first: "/a/b" gives "/a", then "/a/b". Searching from index
  // 1 skips a leading slash.
  for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string prefix = folder.substr(0, end);
    if (!prefix.empty() && mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
      why = Reason(("cannot create " + prefix).c_str());
      return false;
    }
    if (end == std::string::npos) break;
  }
  // EEXIST above is also what a plain file or a link gives, so only this open proves that the
  // result is a real folder.
  const int fd = OpenFolderNoLink(folder);
  if (fd < 0) {
    why = folder + " is not a folder (or is a link)";
    return false;
  }
  close(fd);
  return true;
}

bool ReplaceFileAtomically(const std::string& folder, const std::string& name, std::string_view text,
                           std::string& why) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    why = "not a file name";
    return false;
  }
  Fd dir(OpenFolderNoLink(folder));
  if (dir.fd < 0) {
    why = folder + " is missing, a link, or not a folder";
    return false;
  }
  struct stat old{};
  // A failed lookup, as when there is no old file yet, goes on to the write.
  if (fstatat(dir.fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(old.st_mode)) {
    why = name + " is not a regular file (a link, a folder or a device); it is left alone";
    return false;
  }
  std::random_device random;
  const std::string temporary = "." + name + ".new" + std::to_string(random() % 1000000);
  // O_EXCL makes a name already taken fail instead of being reused, so the unlinkat calls below
  // remove only a file created here.
  Fd out(openat(dir.fd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (out.fd < 0) {
    why = Reason("cannot create the new file");
    return false;
  }
  // The flush comes before the rename, so the final name is not given to data that may not have
  // reached the disk.
  if (!WriteAll(out.fd, reinterpret_cast<const uint8_t*>(text.data()), text.size()) || fsync(out.fd) != 0) {
    // The reason is built before unlinkat, which could overwrite errno.
    why = Reason("cannot write the new file");
    unlinkat(dir.fd, temporary.c_str(), 0);
    return false;
  }
  if (renameat(dir.fd, temporary.c_str(), dir.fd, name.c_str()) != 0) {
    why = Reason("cannot rename the new file over the old one");
    unlinkat(dir.fd, temporary.c_str(), 0);
    return false;
  }
  // The rename is a change to the folder, so the folder is flushed too; the result does not alter
  // the return value, as the new file is already in place.
  fsync(dir.fd);
  return true;
}

}  // namespace platform
