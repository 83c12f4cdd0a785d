// The display settings: accepted values, and bad ones reported once with the
// default kept.
#include "platform/display_settings.h"

#include <gtest/gtest.h>

#include "platform/settings.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
using platform::ScalingMode;

// Feeds settings text to ReadDisplaySettings through a test override and checks both the values
// returned and what is written to standard error. Each test installs its own text before it reads,
// and TearDown drops the override with nullopt so that no text carries over into a later test.
class DisplaySettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::UseSettingsTextForTesting(std::nullopt); }
};

TEST_F(DisplaySettingsTest, DefaultsWithoutLines) {
  platform::UseSettingsTextForTesting("");
  const platform::DisplaySettings s = platform::ReadDisplaySettings();
  EXPECT_EQ(s.windowScale, 1);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_EQ(s.scaling, ScalingMode::Sharp);
}

TEST_F(DisplaySettingsTest, ReadsGoodValues) {
  platform::UseSettingsTextForTesting("window-scale = 8\nfullscreen = on\nscaling = integer\n");
  CaptureStderr();
  const platform::DisplaySettings s = platform::ReadDisplaySettings();
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(s.windowScale, 8);
  EXPECT_TRUE(s.fullscreen);
  EXPECT_EQ(s.scaling, ScalingMode::Integer);
}

TEST_F(DisplaySettingsTest, BadValuesAreReportedOnceAndIgnored) {
  // "08" is refused although the number would be in range, so the spelling counts as well. "Sharp"
  // is refused for its capital, yet the default is also Sharp, so only the report shows that the
  // value was rejected.
  for (const char* scale : {"0", "9", "08", "2.5", "3x", "", "-1"}) {
    platform::UseSettingsTextForTesting(std::string("window-scale = ") + scale +
                                        "\nfullscreen = yes\nscaling = Sharp\n");
    CaptureStderr();
    platform::DisplaySettings s = platform::ReadDisplaySettings();
    // A second read of the same text must add no report, while the new text in the next round must
    // be reported afresh.
    s = platform::ReadDisplaySettings();
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(s.windowScale, 1) << scale;
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.scaling, ScalingMode::Sharp);
    for (const char* key : {"'window-scale'", "'fullscreen'", "'scaling'"}) {
      const size_t first = err.find(key);
      EXPECT_NE(first, std::string::npos) << key << " in " << err;
      EXPECT_EQ(err.find(key, first + 1), std::string::npos) << key << " twice in " << err;
    }
  }
}

}  // namespace
