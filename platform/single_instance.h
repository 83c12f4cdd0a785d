#pragma once
// One running copy per user: a lock file in the user's private runtime
// directory held by the running program, and a user-private local socket on
// which a second start asks the first to raise its window.
#include <string>

namespace platform {

enum class InstanceStatus { First, AlreadyRunning };

// name: the mutex name (title + ":ElMutex"). When another instance holds it,
// that instance is asked to come to the front.
InstanceStatus AcquireInstance(const std::string& name);
// Answers pending raise requests by posting WindowMessage::Raise.
void ServeInstanceRequests();
void ReleaseInstance();

}  // namespace platform
