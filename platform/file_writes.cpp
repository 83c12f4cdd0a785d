// Atomic replacement and exclusive creation of files.
#include "platform/file_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t wrote = write(fd, data, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    data += wrote;
    size -= static_cast<size_t>(wrote);
  }
  return true;
}

namespace {

int OpenNew(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
}

}  // namespace

bool ReplaceFile(const std::string& path, const uint8_t* data, size_t size, std::string& error) {
  if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos) {
    error = std::strerror(EINVAL);
    return false;
  }
  // The temporary's name is unique to this process; a leftover from an
  // earlier run of the same process id is taken over only when it is a
  // plain file (the exclusive open refuses anything else, links included).
  const std::string temporary = path + ".part-" + std::to_string(getpid());
  int fd = OpenNew(temporary);
  if (fd < 0 && errno == EEXIST && unlink(temporary.c_str()) == 0) fd = OpenNew(temporary);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, data, size);
  int savedErrno = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    savedErrno = errno;
  }
  if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    savedErrno = errno;
  }
  if (!ok) {
    unlink(temporary.c_str());
    error = std::strerror(savedErrno != 0 ? savedErrno : EIO);
  }
  return ok;
}

std::FILE* CreateNewFile(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) {
    errno = EINVAL;
    return nullptr;
  }
  const int fd = OpenNew(path);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const int savedErrno = errno;
    close(fd);
    unlink(path.c_str());
    errno = savedErrno;
  }
  return file;
}

}  // namespace platform
