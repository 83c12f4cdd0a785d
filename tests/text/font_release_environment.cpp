// Closes the faces and the font configuration after the last test, so leak
// checks see only what the tests themselves left.
#include <gtest/gtest.h>

#include "platform/fonts.h"

namespace {

class FontRelease : public ::testing::Environment {
 public:
  void TearDown() override { platform::ReleaseFonts(); }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new FontRelease);

}  // namespace
