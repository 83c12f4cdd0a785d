/*
 * Turns text held whole in memory into 32-bit integers, one per call. A reader is filled from a
 * file or from a string, and ReadNumber then keeps its place and its failure flag inside it
 * between calls. Callers may ignore the result and go on using the last value, since a failed read
 * leaves it alone.
 */
#include "field/number_reader.h"

#include <limits>
#include <vector>

#include "platform/files.h"

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NumberReader NumberReaderFromText(const std::string& text) {
  NumberReader reader;
  reader.text = text;
  reader.opened = true;
  return reader;
}

NumberReader OpenNumberFile(const std::string& name, uint64_t maxBytes) {
  NumberReader reader;
  std::vector<uint8_t> bytes;
  // The early return hands back a reader with opened still false, which ReadNumber tests first.
  if (!platform::ReadWholeFile(platform::ResolvePath(name), bytes, maxBytes)) return reader;
  reader.text.assign(bytes.begin(), bytes.end());
  reader.opened = true;
  return reader;
}

bool ReadNumber(NumberReader& reader, int32_t& value) {
  if (!reader.opened || reader.failed) return false;
  const std::string& text = reader.text;
  size_t i = reader.position;
  while (i < text.size() && IsSpace(text[i])) ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Also reached at the end of the text and after a lone sign. "12abc" gives 12, then fails here
  // at the 'a'.
  if (i >= text.size() || !IsDigit(text[i])) {
    reader.failed = true;
    return false;
  }

  // Accumulate in 64 bits and stop growing once past the 32-bit range, so a
  // very long run of digits cannot overflow.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  int64_t magnitude = 0;
  while (i < text.size() && IsDigit(text[i])) {
    // 99999999999 stops growing at 9999999999 and is clamped below; the remaining digits are still
    // skipped, so they are not read as another number.
    if (magnitude <= kLimit) magnitude = magnitude * 10 + (text[i] - '0');
    ++i;
  }
  reader.position = i;

  // The sign goes on before the range tests, so -2147483648 is kept exactly while 2147483648
  // becomes 2147483647.
  int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > std::numeric_limits<int32_t>::max()) {
    value = std::numeric_limits<int32_t>::max();
  } else if (signedValue < std::numeric_limits<int32_t>::min()) {
    value = std::numeric_limits<int32_t>::min();
  } else {
    value = static_cast<int32_t>(signedValue);
  }
  return true;
}
