// The local date with its weekday kanji, and the local time.
#include "el/system/el_system.h"
#include "platform/machine.h"

namespace {

constexpr const char* kWeekdays[7] = {"日", "月", "火", "水", "木", "金", "土"};

}  // namespace

namespace elSystem {

void GetDate(int32_t& year, int32_t& month, int32_t& day, std::string& weekday) {
  const platform::LocalTime now = platform::CurrentLocalTime();
  year = now.year;
  month = now.month;
  day = now.day;
  weekday = now.weekday >= 0 && now.weekday < 7 ? kWeekdays[now.weekday] : "";
}

void GetTime(int32_t& hour, int32_t& minute, int32_t& second) {
  const platform::LocalTime now = platform::CurrentLocalTime();
  hour = now.hour;
  minute = now.minute;
  second = now.second;
}

}  // namespace elSystem
