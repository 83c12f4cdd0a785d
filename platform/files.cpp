// Game file names on a case-sensitive file system, the program's folder, and
// bounded whole-file reads.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace platform {
namespace {

// Set by tools and tests that keep the program's files in another folder.
std::string executableDirOverride;

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualFoldingAscii(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size(); ++i) {
    if (b[i] == '\0' || FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return b[i] == '\0';
}

bool Exists(const std::string& path) {
  struct stat st{};
  return lstat(path.c_str(), &st) == 0;
}

// The entry of folder `dir` whose name equals `component` apart from ASCII
// letter case. Among several such entries the byte-wise smallest name is
// taken, so the answer does not depend on the folder's listing order.
bool FindFolded(const std::string& dir, const std::string& component, std::string& found) {
  DIR* folder = opendir(dir.empty() ? "." : dir.c_str());
  if (folder == nullptr) return false;
  bool any = false;
  while (const dirent* entry = readdir(folder)) {
    if (!EqualFoldingAscii(component, entry->d_name)) continue;
    const std::string name = entry->d_name;
    if (!any || name < found) found = name;
    any = true;
  }
  closedir(folder);
  return any;
}

}  // namespace

std::string ResolvePath(const std::string& name) {
  std::string path = name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  // Walk the components; `done` is the part already resolved (including its
  // trailing separator), `rest` what is left.
  std::string done;
  size_t pos = 0;
  while (pos < path.size() && path[pos] == '/') done.push_back(path[pos++]);
  while (pos < path.size()) {
    size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    const std::string component = path.substr(pos, end - pos);
    std::string chosen = component;
    if (!component.empty() && component != "." && component != ".." && !Exists(done + component)) {
      std::string found;
      // Nothing matches: the rest of the name is kept as written.
      if (!FindFolded(done, component, found)) return done + path.substr(pos);
      chosen = found;
    }
    done += chosen;
    if (end < path.size()) done.push_back('/');
    pos = end + 1;
  }
  return done;
}

void OverrideExecutableDir(const std::string& dir) { executableDirOverride = dir; }

std::string ExecutableDir() {
  if (!executableDirOverride.empty()) return executableDirOverride;
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return "./";
    if (static_cast<size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<size_t>(length));
      break;
    }
    // The link may have been cut to the buffer: try again with more room.
    buffer.assign(buffer.size() * 2, '\0');
  }
  const size_t slash = buffer.rfind('/');
  if (slash == std::string::npos) return "./";
  return buffer.substr(0, slash + 1);
}

namespace {

// The bytes of the regular file open at fd, `size` long when it was looked
// at, read on to its end within maxBytes; false when a read fails or the
// file grew past the limit. Allocations may throw.
bool ReadOpenFile(int fd, uint64_t size, std::vector<uint8_t>& out, uint64_t maxBytes) {
  out.resize(static_cast<size_t>(size));
  size_t filled = 0;
  for (;;) {
    if (filled == out.size()) {
      // The file may have grown since fstat; read on within the limit.
      if (out.size() >= maxBytes) {
        uint8_t probe = 0;
        return read(fd, &probe, 1) == 0;
      }
      out.resize(static_cast<size_t>(std::min<uint64_t>(maxBytes, out.size() + 65536)));
    }
    const ssize_t got = read(fd, out.data() + filled, out.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  out.resize(filled);
  return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes) {
  out.clear();
  // A name with a zero byte inside would open a shorter, different name.
  if (path.find('\0') != std::string::npos) return false;
  // Non-blocking open and the regular-file check keep a pipe or device
  // named by mistake from stalling the program.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st{};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= maxBytes;
  if (ok) {
    // Memory running out for a large file is a file that cannot be read,
    // answered here once for every caller.
    try {
      ok = ReadOpenFile(fd, static_cast<uint64_t>(st.st_size), out, maxBytes);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  close(fd);
  if (!ok) out.clear();
  return ok;
}

std::FILE* OpenRegularFile(const std::string& path, uint64_t& size) {
  size = 0;
  if (path.find('\0') != std::string::npos) return nullptr;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    close(fd);
    return nullptr;
  }
  size = static_cast<uint64_t>(st.st_size);
  return file;
}

std::FILE* CreateRegularFile(const std::string& path, std::string& why) {
  if (path.empty() || path.find('\0') != std::string::npos) {
    why = "not a file name";
    return nullptr;
  }
  // A link in the file's place is refused rather than followed, so a record
  // never lands in (or empties) a file the link points at. A pipe without a
  // reader fails at once instead of blocking the open; a device or folder is
  // refused before anything is written.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    why = errno == ELOOP  ? "it is a symbolic link, which is not followed"
          : errno == ENXIO ? "not a regular file"  // a pipe nobody reads
                           : std::strerror(errno);
    return nullptr;
  }
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    close(fd);
    return nullptr;
  }
  if (ftruncate(fd, 0) != 0) {
    why = std::strerror(errno);
    close(fd);
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "w");
  if (!file) {
    why = std::strerror(errno);
    close(fd);
  }
  return file;
}

std::FILE* AppendRegularFile(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return nullptr;
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) return nullptr;
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "a");
  if (!file) close(fd);
  return file;
}

}  // namespace platform
