#pragma once

#include <cstdint>
#include <string>

#include "engine/system/Callback.h"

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

  bool IsSameDay(const DateTime& other) const {
    return year == other.year && month == other.month && day == other.day;
  }
};

/// Wall-clock stamps, local dates and the texts of countdowns.
namespace TimeUtil {

/// The last second of the year 9999, the latest stamp in seconds that the game takes: a damaged record may
/// hold any.
inline constexpr std::int64_t kLastStamp = 253402300799;

/// Time since 1970 UTC: the nearest whole second, or milliseconds.
std::int64_t GetTimeStamp(bool inSeconds = true);

DateTime NormalizeTimpstampBackDateTime(std::int64_t timpStamp);
DateTime GetNowDateTime();

/// Whether today's local date differs, either way, from that of a stamp in seconds; a stamp of 0 always does.
/// A clock set back to an earlier day makes a new day as well: the game goes by the device's clock.
bool IsPassDay(std::int64_t lastDate);

/// The seconds since a stored stamp that something waits on. A stamp later than now, left by a clock that has
/// since been set back, is first moved back to now with `moveBack`, which stores and saves it: the wait then
/// starts again from this moment instead of lasting until the clock comes round to that date. A stamp before
/// 1970 counts as 1970, the stamp of what never happened.
std::int64_t SecondsSince(std::int64_t stamp, const Callback<std::int64_t>& moveBack);

/// "1天01时01分01秒", "1d01h01m01s" or "1:01:01:01"; `autoCut` keeps the two largest fields.
std::string GetSecondToFormat(std::int64_t lastSecond, bool autoCut, TimeSeparator separator);

/// "01 : 05", or "01 : 02 : 05" from one hour up.
std::string GetSecondStrings(std::int64_t second);

}  // namespace TimeUtil
}  // namespace qingya
