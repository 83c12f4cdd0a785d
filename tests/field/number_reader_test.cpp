#include "field/number_reader.h"

#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <vector>

namespace {

struct ReadCase {
  const char* text;
  std::vector<int32_t> values;  // what reads before the first failure
};

// Names the case in test listings (the default prints raw bytes).
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << '"';
  for (const char* p = c.text; *p; ++p) {
    if (*p == '\n') *os << "\\n";
    else if (*p == '\r') *os << "\\r";
    else if (*p == '\t') *os << "\\t";
    else *os << *p;
  }
  *os << '"';
}

class NumberReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberReaderTest, ReadsUntilTheFirstFailureAndStaysFailed) {
  const ReadCase& c = GetParam();
  NumberReader reader = NumberReaderFromText(c.text);
  std::vector<int32_t> read;
  int32_t value = -12345;
  while (ReadNumber(reader, value)) read.push_back(value);
  EXPECT_EQ(read, c.values);
  // A failed read leaves the value alone, and every later read fails too.
  const int32_t before = value;
  EXPECT_FALSE(ReadNumber(reader, value));
  EXPECT_EQ(value, before);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberReaderTest,
    ::testing::Values(ReadCase{"", {}}, ReadCase{"   \n\t ", {}},
                      ReadCase{"12 -3 +7\n0\t\t5\r\n", {12, -3, 7, 0, 5}},
                      ReadCase{"1 2 x 3 4", {1, 2}},   // garbage stops the reading
                      ReadCase{"12abc 5", {12}},        // digits then garbage
                      ReadCase{"4 - 5", {4}},           // a sign alone is no number
                      ReadCase{"--1", {}},
                      ReadCase{"2147483647 -2147483648", {INT32_MAX, INT32_MIN}},
                      ReadCase{"2147483648 -2147483649", {INT32_MAX, INT32_MIN}},
                      ReadCase{"99999999999999999999999999 -99999999999999999999 8",
                               {INT32_MAX, INT32_MIN, 8}},
                      ReadCase{"000000000000000000000042", {42}}));

TEST(NumberReader, MissingFileReadsNothing) {
  NumberReader reader = OpenNumberFile("no such file here.txt", 1024);
  EXPECT_FALSE(reader.opened);
  int32_t value = 9;
  EXPECT_FALSE(ReadNumber(reader, value));
  EXPECT_EQ(value, 9);
}

}  // namespace
