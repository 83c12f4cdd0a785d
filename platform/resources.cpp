// Lookup in the table of files embedded by the build.
#include "platform/resources.h"

namespace platform {

// A program that embeds no files links this empty table; one that does
// links the table its build generated, which takes this one's place.
__attribute__((weak)) extern const EmbeddedResource kEmbeddedResources[] = {
    {nullptr, nullptr, 0},
};

const EmbeddedResource* FindResource(const std::string& name) {
  for (const EmbeddedResource* entry = kEmbeddedResources; entry->name != nullptr; ++entry) {
    if (name == entry->name) return entry;
  }
  return nullptr;
}

}  // namespace platform
