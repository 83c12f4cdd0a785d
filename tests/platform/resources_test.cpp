// Lookup in the table of embedded files, whatever the build put in it.
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourcesTest, EveryEntryIsFoundByItsExactNameOnly) {
  for (const platform::EmbeddedResource* entry = platform::kEmbeddedResources; entry->name != nullptr; ++entry) {
    EXPECT_EQ(platform::FindResource(entry->name), entry);
    EXPECT_GT(entry->size, 0u);
    EXPECT_EQ(platform::FindResource(std::string(entry->name) + "x"), nullptr);
  }
  EXPECT_EQ(platform::FindResource(""), nullptr);
  EXPECT_EQ(platform::FindResource("no such resource"), nullptr);
}

}  // namespace
