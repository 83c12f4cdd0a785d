#pragma once
// Questions about the machine: local time, free disk space, free memory.
// The local time can be fixed by tests.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct LocalTime {
  int year = 1970;
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
  int weekday = 4;  // 0 Sunday to 6 Saturday
  int hour = 0, minute = 0, second = 0;
};

// The local date and time now (the C library's idea of the local zone).
LocalTime CurrentLocalTime();
// Tests: CurrentLocalTime answers `fixed` until called with nothing.
void FixLocalTimeForTesting(std::optional<LocalTime> fixed);

// Bytes an ordinary user may still write on the file system that holds
// `folder`; nothing when the folder cannot be asked about.
std::optional<uint64_t> FreeDiskBytes(const std::string& folder);

// Physical memory available to programs without swapping, in bytes; 0
// when the system does not say.
uint64_t AvailableMemoryBytes();

}  // namespace platform
