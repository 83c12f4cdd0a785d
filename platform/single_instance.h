#pragma once
// One running copy per user: a lock file in the user's private runtime
// directory held by the running program, and a user-private local socket on
// which a second start asks the first to raise its window.
#include <string>

namespace platform {

enum class InstanceStatus { First, AlreadyRunning };

// name: the mutex name (title + ":ElMutex"). When another instance holds it,
// that instance is asked to come to the front. A second call in the process
// that holds the name also answers AlreadyRunning. When no private folder
// can be used the check is skipped (First, with a line on standard error).
// Taking a second name gives up the first.
InstanceStatus AcquireInstance(const std::string& name);
// Call once per main-loop iteration: answers pending raise requests from
// this user's processes by posting WindowMessage::Raise, which PollEvent
// turns into a raise of the main window when it hands the event on.
void ServeInstanceRequests();
// Stops listening, removes the socket and unlocks.
void ReleaseInstance();

}  // namespace platform
