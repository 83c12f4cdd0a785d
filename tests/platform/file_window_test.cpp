// Buffered reads of a file's records: what comes back is exactly the file's
// bytes wherever a read falls against the buffer, and never more than the
// file holds.
#include "platform/file_window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// Each test reads a 100-byte file in memory whose byte at offset n has the value n, so an expected
// value is simply the offset it was read from.
class FileWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes.resize(100);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    // The stream reads straight from the vector's storage, so the vector must not be resized while
    // the file is open.
    file = fmemopen(bytes.data(), bytes.size(), "rb");
    ASSERT_NE(file, nullptr);
  }
  void TearDown() override { std::fclose(file); }

  std::vector<uint8_t> bytes;
  std::FILE* file = nullptr;
};

TEST_F(FileWindowTest, ReadsGiveTheFilesBytesWhereverTheyFallAgainstTheBuffer) {
  // One window serves all the cases, so each read meets whatever the read before it left in the
  // 8-byte buffer. The last two, of 40 and 100 bytes, are larger than the buffer.
  platform::FileWindow window(8);
  struct Case {
    uint64_t offset;
    size_t bytes;
  } cases[] = {{0, 4}, {4, 4}, {6, 4}, {2, 1}, {50, 8}, {30, 3}, {96, 4}, {10, 40}, {0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    // 0xEE is 238, a value the file never holds, so a byte left unwritten shows up in the
    // comparison.
    std::vector<uint8_t> out(c.bytes, 0xEE);
    ASSERT_TRUE(window.Read(file, bytes.size(), c.offset, out.data(), c.bytes));
    EXPECT_EQ(out, std::vector<uint8_t>(bytes.begin() + c.offset, bytes.begin() + c.offset + c.bytes));
  }
  uint8_t out[8];
  // 97 + 4 is 101, one past the end, so the whole read is refused. An empty read is accepted at
  // 100, the end itself, but not at 101.
  EXPECT_FALSE(window.Read(file, bytes.size(), 97, out, 4));
  EXPECT_FALSE(window.Read(file, bytes.size(), 101, out, 0));
  EXPECT_TRUE(window.Read(file, bytes.size(), 100, out, 0));
}

TEST_F(FileWindowTest, BytesAreCutAtTheBufferAndAtTheEndOfTheFile) {
  platform::FileWindow window(8);
  size_t got = 99;
  // 20 bytes are asked for, but the buffer holds 8, so the bytes at 3 to 10 come back and the
  // count says so.
  const uint8_t* p = window.Bytes(file, bytes.size(), 3, 20, got);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(got, 8u);
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(p[7], 10);
  p = window.Bytes(file, bytes.size(), 97, 8, got);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(p[2], 99);
  EXPECT_EQ(window.Bytes(file, bytes.size(), 100, 8, got), nullptr);
  EXPECT_EQ(got, 0u);
}

TEST_F(FileWindowTest, AFileShorterThanItsSizeSaidGivesOnlyWhatItHolds) {
  // The size was taken before the file shrank to 100 bytes.
  platform::FileWindow window(16);
  size_t got = 0;
  // The size passed is 200, but only the bytes at 95 to 99 exist, so the count is 5.
  const uint8_t* p = window.Bytes(file, 200, 95, 16, got);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(got, 5u);
  uint8_t out[10];
  EXPECT_FALSE(window.Read(file, 200, 95, out, 10));
  EXPECT_EQ(window.Bytes(file, 200, 150, 4, got), nullptr);
  // This read is larger than the 16-byte buffer and finds 40 of its 64 bytes, which must still
  // count as failure.
  std::vector<uint8_t> large(64);
  EXPECT_FALSE(window.Read(file, 200, 60, large.data(), large.size()));
}

}  // namespace
