// The number reader on arbitrary text: reading ends, and once a read has
// failed every later one fails and leaves the value alone.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "field/number_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NumberReader reader = NumberReaderFromText(std::string(reinterpret_cast<const char*>(data), size));
  int32_t value = 0;
  size_t reads = 0;
  while (ReadNumber(reader, value)) {
    // Every number takes at least one character of the text.
    if (++reads > size) std::abort();
  }
  const int32_t kept = value;
  if (ReadNumber(reader, value) || value != kept) std::abort();
  return 0;
}
