// Lookup in the table of files embedded by the build.
#include "platform/resources.h"

namespace platform {

const EmbeddedResource* FindResource(const std::string& name) {
  for (const EmbeddedResource* entry = kEmbeddedResources; entry->name != nullptr; ++entry) {
    if (name == entry->name) return entry;
  }
  return nullptr;
}

}  // namespace platform
