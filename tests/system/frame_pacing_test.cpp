// The pacing wait, the measured frame step and the blink, on a driven clock.
#include "tests/system/system_fixture.h"

namespace {

class FramePacingTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    elSystem::SetFramePacing(true);
    clock.now = 5000;
    elSystem::SetFrameRate(75);  // pacing tick 5000, period 13
    clock.advancePerRead = 1;    // every later clock read takes 1 ms
    clock.now = 5000;
    clock.reads = 0;
  }
  void TearDown() override {
    elSystem::SetFrameRate(60);
    elSystem::SetFramePacing(true);
    SystemTest::TearDown();
  }
};

TEST_F(FramePacingTest, NormalFrameSleepsUntilThreeMillisecondsBeforeTheEndThenPolls) {
  clock.now = 5004;  // the frame took 4 ms
  FrameStep = 0.5f;
  elSystem::WaitFrame();
  // Elapsed 4 at the first read: sleep 13 - 4 - 3 = 6 ms, which brings the
  // clock to 5011; the polls at 5011 and 5012 are short, each followed by a
  // brief sleep instead of a spin, and 5013 ends the wait.
  ASSERT_EQ(clock.sleeps, std::vector<uint32_t>{6});
  EXPECT_EQ(clock.reads, 4);
  EXPECT_EQ(clock.briefSleeps, 2);
  EXPECT_EQ(FrameStep, 0.0f);

  // The next period counts from 5013, where the wait ended.
  clock.sleeps.clear();
  clock.now = 5013 + 2;
  elSystem::WaitFrame();
  EXPECT_EQ(clock.sleeps, std::vector<uint32_t>{8});
}

TEST_F(FramePacingTest, LongFrameSleepsZeroAndDoesNotPoll) {
  const uint32_t frameLengths[] = {13, 14, 200, 100000};
  uint32_t tick = 5000;
  for (uint32_t length : frameLengths) {
    SCOPED_TRACE(length);
    clock.sleeps.clear();
    clock.reads = 0;
    clock.now = tick + length;
    elSystem::WaitFrame();
    EXPECT_EQ(clock.sleeps, std::vector<uint32_t>{0});
    EXPECT_EQ(clock.reads, 1);
    EXPECT_EQ(clock.briefSleeps, 0);
    tick += length;  // the next period starts at once
  }
  // A frame that ends just after a long one is paced from the long one's end.
  clock.sleeps.clear();
  clock.now = tick + 1;
  elSystem::WaitFrame();
  EXPECT_EQ(clock.sleeps, std::vector<uint32_t>{9});
}

TEST_F(FramePacingTest, FrameWithinThreeMillisecondsOfThePeriodOnlyPolls) {
  clock.now = 5011;  // 13 - 11 - 3 is negative: no sleep of weeks
  elSystem::WaitFrame();
  EXPECT_EQ(clock.sleeps, std::vector<uint32_t>{0});
  EXPECT_EQ(clock.reads, 3);  // 5011, 5012, 5013
}

TEST_F(FramePacingTest, WaitSurvivesTheClockWrap) {
  clock.advancePerRead = 0;
  clock.now = 0xFFFFFFF0u;
  elSystem::SetFrameRate(75);
  clock.advancePerRead = 1;
  clock.now = 0xFFFFFFF0u + 20;  // wrapped past 0, 20 ms later
  elSystem::WaitFrame();
  EXPECT_EQ(clock.sleeps, std::vector<uint32_t>{0});
}

TEST_F(FramePacingTest, PacingOffReturnsAtOnce) {
  elSystem::SetFramePacing(false);
  clock.now = 5001;
  elSystem::WaitFrame();
  EXPECT_TRUE(clock.sleeps.empty());
  EXPECT_EQ(clock.reads, 0);
}

TEST_F(FramePacingTest, RateSetsThePeriodAndZeroIsIgnored) {
  EXPECT_EQ(elSystem::GetFramePeriod(), 13u);
  EXPECT_FALSE(elSystem::SetFrameRate(0));
  EXPECT_EQ(elSystem::GetFramePeriod(), 13u);
  EXPECT_EQ(elSystem::GetFrameRate(), 75u);
  EXPECT_TRUE(elSystem::SetFrameRate(60));
  EXPECT_EQ(elSystem::GetFramePeriod(), 16u);
  EXPECT_TRUE(elSystem::SetFrameRate(3000));
  EXPECT_EQ(elSystem::GetFramePeriod(), 0u);
}

TEST_F(FramePacingTest, FrameStepIsTheMeasuredTimeSinceTheLastFrame) {
  clock.advancePerRead = 0;
  clock.now = 7000;
  elSystem::ResetFrameTime();
  EXPECT_EQ(FrameStep, 0.0f);
  clock.now = 7200;
  elSystem::UpdateFrameTime();
  EXPECT_FLOAT_EQ(FrameStep, 0.2f);
  clock.now = 7213;
  elSystem::UpdateFrameTime();
  EXPECT_FLOAT_EQ(FrameStep, 0.013f);
  // Across the wrap the difference is still the time that passed.
  clock.now = 0xFFFFFFFBu;
  elSystem::ResetFrameTime();
  clock.now = 11;
  elSystem::UpdateFrameTime();
  EXPECT_FLOAT_EQ(FrameStep, 0.016f);
}

using BlinkTest = SystemTest;

TEST_F(BlinkTest, OnForASecondThenOffFor200Milliseconds) {
  struct Step {
    uint32_t after;  // ms since start
    int32_t flag;
  };
  const Step steps[] = {{0, 1},    {999, 1},  {1000, 0}, {1199, 0},
                        {1200, 1}, {2199, 1}, {2200, 0}, {2400, 1}};
  for (uint32_t start : {1000u, 0xFFFFFE00u}) {  // the second run wraps
    SCOPED_TRACE(start);
    clock.now = start;
    elSystem::Initialize();
    for (const Step& step : steps) {
      clock.now = start + step.after;
      elSystem::UpdateBlink();
      EXPECT_EQ(BlinkFlag, step.flag) << step.after << " ms";
    }
  }
}

TEST_F(BlinkTest, DoesNotFlickerWhenTheDeadlineWrapsButNowDoesNot) {
  // Started 300 ms before the wrap: an absolute deadline would lie past 0,
  // so an unsigned "now >= deadline" test would fire every frame.
  clock.now = 0xFFFFFFFFu - 300;
  elSystem::Initialize();
  for (uint32_t t = 0; t < 300; t += 13) {
    clock.now = 0xFFFFFFFFu - 300 + t;
    elSystem::UpdateBlink();
    EXPECT_EQ(BlinkFlag, 1);
  }
}

}  // namespace
