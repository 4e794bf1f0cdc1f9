#pragma once

#include <cstdint>
#include <string>
#include <tuple>

namespace qingya {

enum class TimeSeparator { Chinese, English, Colon };

/// A moment on the local calendar.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool IsLaterDay(const DateTime& other) const {
    return std::tie(year, month, day) > std::tie(other.year, other.month, other.day);
  }
};

/// Wall-clock stamps, local dates and the texts of countdowns.
namespace TimeUtil {

/// Time since 1970 UTC: the nearest whole second, or milliseconds.
std::int64_t GetTimeStamp(bool inSeconds = true);

DateTime NormalizeTimpstampBackDateTime(std::int64_t timpStamp);
DateTime GetNowDateTime();

/// Whether today's local date is later than that of a stamp in seconds. A stamp from a day still to come,
/// left by a clock that was set back, is not passed: a daily reward is paid again only once the clock has
/// moved beyond the day on which it was last paid.
bool IsPassDay(std::int64_t lastDate);

/// Whether a stamp in seconds lies at most `seconds` in the past; a stamp in the future does not.
bool IsWithin(std::int64_t stamp, std::int64_t seconds);

/// "1天01时01分01秒", "1d01h01m01s" or "1:01:01:01"; `autoCut` keeps the two largest fields.
std::string GetSecondToFormat(std::int64_t lastSecond, bool autoCut, TimeSeparator separator);

/// "01 : 05", or "01 : 02 : 05" from one hour up.
std::string GetSecondStrings(std::int64_t second);

}  // namespace TimeUtil
}  // namespace qingya
