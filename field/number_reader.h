#pragma once
// Reads a plain-text file of whitespace-separated decimal integers one value
// at a time, the way formatted input does: optional sign, then digits. A
// token that does not start a number ends the reading for good; a number
// outside the 32-bit range is clamped to INT32_MIN or INT32_MAX.
#include <cstddef>
#include <cstdint>
#include <string>

struct NumberReader {
  std::string text;     // the whole file
  size_t position = 0;  // next character to look at
  bool opened = false;  // the file existed and could be read
  bool failed = false;  // a read has failed; every later read fails too
};

// Opens a data file by its game name (looked up in the current directory)
// and takes its text whole. A file that is absent, is not a regular file or
// is larger than maxBytes leaves the reader closed, and every read then
// fails.
NumberReader OpenNumberFile(const std::string& name, uint64_t maxBytes);
NumberReader NumberReaderFromText(const std::string& text);

// Reads the next integer into `value`. On failure `value` is untouched and
// false is returned, now and for every later call.
bool ReadNumber(NumberReader& reader, int32_t& value);
