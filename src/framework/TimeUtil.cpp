/*
 * Reads the clock, splits second stamps into local calendar fields and lays out second counts as
 * countdown text. The calendar functions share one conversion, so today and a stored stamp are
 * compared by the same rules. Nothing is kept between calls; a stored stamp is corrected only
 * through the caller's own callback.
 */
#include "framework/TimeUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "engine/system/Time.h"

namespace qingya {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

struct DurationField {
  std::int64_t seconds;
  const char* chinese;
  const char* english;
};
// Largest unit first: `GetSecondToFormat` hands each remainder on to the next entry, and the entry
// of one second must end the list.
constexpr std::array<DurationField, 4> kFields{
    {{kDay, "天", "d"}, {kHour, "时", "h"}, {kMinute, "分", "m"}, {1, "秒", "s"}}};

}  // namespace

std::int64_t TimeUtil::GetTimeStamp(bool inSeconds) {
  const std::int64_t milliseconds = Clock::NowMilliseconds();
  // Rounding to the nearest second lets a stamp run up to half a second ahead: 1700 ms gives 2.
  return inSeconds ? std::llrint(static_cast<double>(milliseconds) / 1000) : milliseconds;
}

DateTime TimeUtil::NormalizeTimpstampBackDateTime(std::int64_t timpStamp) {
  // The clamp comes before the offset, which keeps the sum from overflowing. With the offset
  // added, the UTC conversion below yields local fields.
  const std::time_t shifted =
      std::clamp(timpStamp, -TimeUtil::kLastStamp, TimeUtil::kLastStamp) + Clock::UtcOffsetSeconds();
  std::tm local{};
  gmtime_r(&shifted, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime TimeUtil::GetNowDateTime() { return NormalizeTimpstampBackDateTime(GetTimeStamp()); }

bool TimeUtil::IsPassDay(std::int64_t lastDate) {
  return lastDate == 0 || !GetNowDateTime().IsSameDay(NormalizeTimpstampBackDateTime(lastDate));
}

std::int64_t TimeUtil::SecondsSince(std::int64_t stamp, const Callback<std::int64_t>& moveBack) {
  const std::int64_t now = GetTimeStamp();
  // Not `now - stamp`, which overflows for a stamp far below now.
  const std::int64_t from = std::max<std::int64_t>(stamp, 0);
  if (from <= now) return now - from;
  moveBack(now);
  return 0;
}

std::string TimeUtil::GetSecondToFormat(std::int64_t lastSecond, bool autoCut, TimeSeparator separator) {
  std::string text;
  int shown = 0;
  for (const DurationField& field : kFields) {
    // Leading fields that would be zero are skipped, except seconds, so 0 in English still gives
    // "0s". With `autoCut`, 3661 passes over days, writes "1h", then "01m", and stops.
    if (shown == 0 && lastSecond < field.seconds && field.seconds > 1) continue;
    if (autoCut && shown == 2) break;
    if (shown > 0 && separator == TimeSeparator::Colon) text += ':';
    text += fmt::format("{:0{}}", lastSecond / field.seconds, shown == 0 ? 1 : 2);
    if (separator == TimeSeparator::Chinese) text += field.chinese;
    if (separator == TimeSeparator::English) text += field.english;
    lastSecond %= field.seconds;
    ++shown;
  }
  return text;
}

std::string TimeUtil::GetSecondStrings(std::int64_t second) {
  const std::string rest = fmt::format("{:02} : {:02}", second % kHour / kMinute, second % kMinute);
  return second < kHour ? rest : fmt::format("{:02} : {}", second / kHour, rest);
}

}  // namespace qingya
