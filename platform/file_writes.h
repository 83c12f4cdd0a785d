#pragma once
// Writing files safely: a file the program replaces is swapped in whole,
// and a file it makes is a new one. Neither ever writes through a symbolic
// link planted at the name.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// Replaces the file at path with these bytes: they go to a new temporary
// file beside it, which is then renamed over path, so a reader sees the old
// file or the new one whole and a link at path is replaced, not followed.
// False, with the system's reason in error and nothing left behind, when it
// cannot be done.
bool ReplaceFile(const std::string& path, const uint8_t* data, size_t size, std::string& error);

// Creates a new regular file for writing (mode 0644): refused when the name
// is taken by anything, a dangling link included. nullptr with errno set
// (EEXIST for a taken name).
std::FILE* CreateNewFile(const std::string& path);

// Writes all `size` bytes to the open descriptor, again after an
// interruption or a short write; false when a write fails.
bool WriteAll(int fd, const uint8_t* data, size_t size);

}  // namespace platform
