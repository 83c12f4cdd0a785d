#pragma once
// File names as the game writes them ("BMP\en.BMP", "bmp\Ya.bmp"): a
// backslash separates folders and letter case is ignored in each component.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// Turns a game file name into a path that exists on this file system when
// some spelling of it does: backslashes become slashes and each component is
// matched case-insensitively against the folder's entries (an exact match
// wins; among several other matches the byte-wise smallest name). Absolute
// and relative names both work. From the first component that matches
// nothing on, the name is kept as written, so a name with no match at all
// comes back with slashes and otherwise unchanged.
std::string ResolvePath(const std::string& name);

// The folder holding the running executable, ending in "/".
std::string ExecutableDir();
// Makes ExecutableDir answer `dir` (ending in "/") instead, so a tool or a
// test run from another folder finds the game's pictures; "" undoes it.
void OverrideExecutableDir(const std::string& dir);

// The largest file ReadWholeFile takes unless told otherwise.
constexpr uint64_t kDefaultMaxFileBytes = 256ull * 1024 * 1024;

// Reads a regular file whole: the one way files from outside the program are
// opened. False (and out empty) when it cannot be opened, is not a regular
// file (a folder, pipe, socket or device), or is larger than maxBytes. The
// open never blocks and nothing larger than maxBytes is ever allocated, so a
// caller passes the size that fits its format. Memory running out is
// answered as false too, never thrown.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out,
                   uint64_t maxBytes = kDefaultMaxFileBytes);

// Opens a regular file for binary reading and gives its size; nullptr for a
// file that does not open or is not a regular file (a pipe or device named
// by mistake is never waited on). The caller closes it with std::fclose.
std::FILE* OpenRegularFile(const std::string& path, uint64_t& size);

// Creates (or empties) a regular file for writing, for records the program
// keeps. nullptr, with a short reason in why, when the path is a symbolic
// link (never followed, so nothing is written or emptied through it), names
// something else (a folder, a pipe, a device) or cannot be written; the open
// never blocks.
std::FILE* CreateRegularFile(const std::string& path, std::string& why);

// Opens a regular file for appending, creating it when missing, for the
// packs the library builds. nullptr when the path names something else (a
// folder, a pipe, a device) or cannot be written; the open never blocks.
std::FILE* AppendRegularFile(const std::string& path);

}  // namespace platform
