// One copy per user: the lock, the raise request a second start sends, and
// the private folder that keeps other users out.
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/program_identity.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;

// Checks that one process at a time holds a name, and that a refused start asks the holder to
// raise its window. The fixture gives each test its own runtime folder and name, so
// AcquireInstance puts its files where the test can inspect them. InChild plays the second
// process, and RaisesPosted then turns the requests it left into window events and counts them.
// The held name, the event queue and the environment belong to the process, so TearDown undoes all
// three.
class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetProgramIdentity("pokopoko", "");  // the files are named after the program
    platform::UseHeadlessWindow(true);
    platform::ResetWindowForTesting();
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    hadRuntime = old != nullptr;
    if (hadRuntime) oldRuntime = old;
    std::string pattern = (fs::temp_directory_path() / "poko-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);  // mode 0700
    runtime = pattern;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    static int counter = 0;
    // The process id separates test runs going on at the same time, and the counter separates the
    // tests within one run.
    name = "ポコポコランナーズ！:ElMutex:" + std::to_string(getpid()) + ":" + std::to_string(++counter);
  }
  void TearDown() override {
    // Released while the runtime folder still exists and the environment still names it.
    platform::ReleaseInstance();
    platform::ResetWindowForTesting();
    if (hadRuntime) {
      setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
    fs::remove_all(runtime);
  }

  // Runs `body` in a forked child and returns its exit status.
  template <typename Body>
  int InChild(Body body) {
    const pid_t pid = fork();
    // _exit ends the child without running exit handlers or returning into the test, so TearDown
    // and the test report happen only in the parent. The child starts with a copy of the parent's
    // state, including a name already held.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Draining the queue means each call counts only the raises since the last one; other events are
  // discarded.
  int RaisesPosted() {
    platform::ServeInstanceRequests();
    int raises = 0;
    platform::WindowEvent event;
    while (platform::PollEvent(event)) raises += event.message == platform::WindowMessage::Raise;
    return raises;
  }

  std::string socketPath() const {
    for (const auto& entry : fs::directory_iterator(runtime)) {
      if (entry.path().extension() == ".sock") return entry.path().string();
    }
    return "";
  }

  bool hadRuntime = false;
  std::string oldRuntime;
  fs::path runtime;
  std::string name;
};

TEST_F(SingleInstanceTest, ASecondStartIsRefusedAndRaisesTheFirst) {
  ASSERT_EQ(platform::AcquireInstance(name), platform::InstanceStatus::First);
  EXPECT_EQ(RaisesPosted(), 0);

  const int child = InChild([&] {
    return platform::AcquireInstance(name) == platform::InstanceStatus::AlreadyRunning ? 0 : 1;
  });
  EXPECT_EQ(child, 0);
  // The child has already ended by now, so its request must wait in the socket until the holder
  // serves it.
  EXPECT_EQ(RaisesPosted(), 1);
  EXPECT_EQ(platform::RaiseCountForTesting(), 1);

  // A second call in the holding process is refused the same way.
  EXPECT_EQ(platform::AcquireInstance(name), platform::InstanceStatus::AlreadyRunning);
  EXPECT_EQ(RaisesPosted(), 1);
}

TEST_F(SingleInstanceTest, AnotherNameIsAnotherProgram) {
  ASSERT_EQ(platform::AcquireInstance(name), platform::InstanceStatus::First);
  EXPECT_EQ(InChild([&] { return platform::AcquireInstance(name + "x") == platform::InstanceStatus::First ? 0 : 1; }),
            0);
  // The child gave up the name it inherited, but the socket stays ours.
  EXPECT_EQ(InChild([&] { return platform::AcquireInstance(name) == platform::InstanceStatus::AlreadyRunning ? 0 : 1; }),
            0);
  // Only the second child asked for the held name, so exactly one raise arrives.
  EXPECT_EQ(RaisesPosted(), 1);
}

TEST_F(SingleInstanceTest, ReleaseRemovesTheSocketAndFreesTheName) {
  ASSERT_EQ(platform::AcquireInstance(name), platform::InstanceStatus::First);
  EXPECT_NE(socketPath(), "");
  platform::ReleaseInstance();
  EXPECT_EQ(socketPath(), "");
  // The child takes the name and ends without calling ReleaseInstance. The parent's next
  // AcquireInstance shows that a holder's end is enough to free the name.
  EXPECT_EQ(InChild([&] { return platform::AcquireInstance(name) == platform::InstanceStatus::First ? 0 : 1; }), 0);
  EXPECT_EQ(platform::AcquireInstance(name), platform::InstanceStatus::First);
  platform::ServeInstanceRequests();  // nothing pending, nothing blocks
}

TEST_F(SingleInstanceTest, NamesNeverLeaveTheFolder) {
  const std::string hostile = "../../escape/\\..\\" + name;
  ASSERT_EQ(platform::AcquireInstance(hostile), platform::InstanceStatus::First);
  for (const auto& entry : fs::directory_iterator(runtime)) {
    EXPECT_EQ(entry.path().filename().string().rfind("pokopoko-", 0), 0u) << entry.path();
    EXPECT_FALSE(entry.is_directory());
  }
  // This is where ../../escape would lead from the runtime folder: two levels up.
  EXPECT_FALSE(fs::exists(runtime.parent_path().parent_path() / "escape"));
}

TEST_F(SingleInstanceTest, AnOpenRuntimeFolderIsNotUsed) {
  chmod(runtime.c_str(), 0755);
  // Falls back to the per-user folder in the temporary folder: here one of
  // this run's own, so another run at the same time cannot hold the name
  // and nothing is left behind.
  std::string pattern = (fs::temp_directory_path() / "poko-tmp-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path temporary = pattern;
  const char* oldTemporary = std::getenv("TMPDIR");
  // Keeps a copy, and tells an unset variable from an empty one so that either can be put back.
  const std::optional<std::string> restore = oldTemporary ? std::optional<std::string>(oldTemporary) : std::nullopt;
  setenv("TMPDIR", temporary.c_str(), 1);
  const platform::InstanceStatus status = platform::AcquireInstance(name);
  platform::ReleaseInstance();
  if (restore) {
    setenv("TMPDIR", restore->c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  EXPECT_EQ(status, platform::InstanceStatus::First);
  EXPECT_TRUE(fs::is_empty(runtime));
  EXPECT_TRUE(fs::is_directory(temporary / ("pokopoko-" + std::to_string(getuid()))));
  fs::remove_all(temporary);
}

TEST_F(SingleInstanceTest, OtherUsersCannotReachTheSocket) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  ASSERT_EQ(platform::AcquireInstance(name), platform::InstanceStatus::First);
  // Looked up before the fork, because the child can no longer list the private folder once it has
  // changed user.
  const std::string path = socketPath();
  ASSERT_FALSE(path.empty());
  const int child = InChild([&] {
    // The group goes first: after setuid gives up root, setgid would no longer be permitted.
    if (setgid(65534) != 0 || setuid(65534) != 0) return 2;
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy adds no terminator, so one byte of the zeroed array must stay free; a path exactly as
    // long as sun_path is therefore refused.
    if (path.size() >= sizeof address.sun_path) return 3;
    path.copy(address.sun_path, path.size());
    // Success for the test is a failed connect, reported as 0. A connection gives 1, and 2 or 3
    // mean the attempt was never made.
    return connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 1 : 0;
  });
  EXPECT_EQ(child, 0);
  EXPECT_EQ(RaisesPosted(), 0);
}

}  // namespace
