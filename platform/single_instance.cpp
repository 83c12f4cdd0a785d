// One running copy per user. The running copy holds a non-blocking flock on
// a lock file in the user's private runtime folder and listens on a unix
// socket beside it; a second start finds the lock taken, connects to the
// socket to ask for a raise, and gives up. The folder is checked to be the
// user's own and closed to others, so no other user can take, block or fake
// the lock or the request.
#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/program_identity.h"
#include "platform/window.h"

namespace platform {
namespace {

struct InstanceState {
  int lockFd = -1;
  int listenFd = -1;
  int folderFd = -1;
  std::string socketName;  // inside the folder
  pid_t owner = 0;         // a forked child shares the descriptors, not the socket
};

InstanceState instance;

// Requests answered per call, so a flood of connections cannot stall a frame.
constexpr int kMaxRequestsPerServe = 16;

// The folder must be a real directory (not a symlink), owned by us and open
// to nobody else. Returns an open descriptor of it, or -1.
int OpenPrivateFolder(const std::string& path, bool repairMode) {
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
    close(fd);
    return -1;
  }
  if ((st.st_mode & 077) != 0) {
    // Our own folder made too open: close it again (only the one we create).
    if (!repairMode || fchmod(fd, 0700) != 0) {
      close(fd);
      return -1;
    }
  }
  return fd;
}

// $XDG_RUNTIME_DIR when it is usable, else <program name>-<uid> in the
// system's temporary folder.
int OpenRuntimeFolder(std::string& path) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    path = runtime;
    const int fd = OpenPrivateFolder(path, false);
    if (fd >= 0) return fd;
  }
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  if (error || temporary.empty()) return -1;
  path = (temporary / (ProgramName() + "-" + std::to_string(getuid()))).string();
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return -1;
  return OpenPrivateFolder(path, true);
}

// File names from the mutex name: a hash in hex, so no name can reach
// outside the folder or collide with another program's spelling.
std::string NameStem(const std::string& name) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return ProgramName() + "-" + hex;
}

// The socket's address. A folder path too long for an address is reached
// through the open descriptor of the folder instead.
bool SocketAddress(const std::string& folder, int folderFd, const std::string& socketName, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::string path = folder + "/" + socketName;
  if (path.size() >= sizeof address.sun_path) {
    path = "/proc/self/fd/" + std::to_string(folderFd) + "/" + socketName;
    if (path.size() >= sizeof address.sun_path) return false;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

void Listen(const std::string& folder, int folderFd, const std::string& socketName) {
  sockaddr_un address{};
  if (!SocketAddress(folder, folderFd, socketName, address)) return;
  // We hold the lock, so a socket left here belongs to a copy that ended.
  unlinkat(folderFd, socketName.c_str(), 0);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  const mode_t oldMask = umask(077);
  const int bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  umask(oldMask);
  if (bound != 0 || listen(fd, 8) != 0) {
    close(fd);
    return;
  }
  instance.listenFd = fd;
  instance.socketName = socketName;
}

void AskToRaise(const std::string& folder, int folderFd, const std::string& socketName) {
  sockaddr_un address{};
  if (!SocketAddress(folder, folderFd, socketName, address)) return;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    const ssize_t sent = send(fd, "raise\n", 6, MSG_NOSIGNAL);
    (void)sent;
  }
  close(fd);
}

}  // namespace

InstanceStatus AcquireInstance(const std::string& name) {
  std::string folder;
  const int folderFd = OpenRuntimeFolder(folder);
  if (folderFd < 0) {
    // Without a private folder there is nothing safe to lock; the game runs
    // rather than refusing to start.
    Report("single-instance check unavailable: no private runtime folder\n");
    return InstanceStatus::First;
  }
  const std::string stem = NameStem(name);
  const std::string lockName = stem + ".lock";
  const std::string socketName = stem + ".sock";
  const int lockFd = openat(folderFd, lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lockFd < 0) {
    close(folderFd);
    Report("single-instance check unavailable: cannot open the lock file\n");
    return InstanceStatus::First;
  }
  if (flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
    const bool taken = errno == EWOULDBLOCK;
    close(lockFd);
    if (taken) AskToRaise(folder, folderFd, socketName);
    close(folderFd);
    return taken ? InstanceStatus::AlreadyRunning : InstanceStatus::First;
  }
  if (instance.lockFd >= 0) ReleaseInstance();
  instance.lockFd = lockFd;
  instance.folderFd = folderFd;
  instance.owner = getpid();
  Listen(folder, folderFd, socketName);
  return InstanceStatus::First;
}

void ServeInstanceRequests() {
  if (instance.listenFd < 0) return;
  for (int i = 0; i < kMaxRequestsPerServe; ++i) {
    const int fd = accept4(instance.listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    ucred peer{};
    socklen_t size = sizeof peer;
    const bool ours = getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
                      peer.uid == getuid();
    close(fd);
    if (ours) {
      WindowEvent raise;
      raise.message = WindowMessage::Raise;
      PostEvent(raise);
    }
  }
}

void ReleaseInstance() {
  if (instance.listenFd >= 0) {
    close(instance.listenFd);
    if (instance.folderFd >= 0 && instance.owner == getpid()) {
      unlinkat(instance.folderFd, instance.socketName.c_str(), 0);
    }
  }
  // The lock file stays: removing it while another start has it open could
  // let two copies lock two different files.
  // The lock belongs to the open file, which a forked child shares: only the
  // process that took it unlocks it; a child just closes its copy.
  if (instance.lockFd >= 0) {
    if (instance.owner == getpid()) flock(instance.lockFd, LOCK_UN);
    close(instance.lockFd);
  }
  if (instance.folderFd >= 0) close(instance.folderFd);
  instance = InstanceState();
}

}  // namespace platform
