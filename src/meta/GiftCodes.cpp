/*
 * Checks a typed code against its sheet row and pays out the awards listed there. Refusal comes
 * first and tells the player what is wrong; Redeem then parses the awards, grants them and records
 * the code as used. Redeem looks up the row again but does not repeat the other checks, so it
 * relies on a preceding Refusal.
 */
#include "meta/GiftCodes.h"

#include <fmt/format.h>

#include <chrono>

#include "data/records/AccountRecords.h"
#include "data/records/RewardRecords.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "framework/StringExtension.h"
#include "framework/UIManager.h"
#include "life/OneTimeReward.h"

namespace qingya {
namespace {

/// Year, month, day, hour, minute and second, so that comparing two lists compares the moments.
using Moment = std::vector<int>;
constexpr std::size_t kMomentFields = 6;

const giftCode_Info* FindCode(const std::string& code) {
  return code.empty() ? nullptr : StaticData::GetInfo<giftCode_Info>(code);
}

bool IsValid(const Moment& moment) {
  const auto isWithin = [&](int field, int least, int most) {
    return moment[field] >= least && moment[field] <= most;
  };
  // The ranges are tested first, field by field; the calendar check then rejects days that a month
  // lacks, such as 30 February.
  return isWithin(0, 1, 9999) && isWithin(1, 1, 12) && isWithin(2, 1, 31) && isWithin(3, 0, 23) &&
         isWithin(4, 0, 59) && isWithin(5, 0, 59) &&
         (std::chrono::year(moment[0]) / moment[1] / moment[2]).ok();
}

bool IsOpen(const giftCode_Info& row) {
  const DateTime local = TimeUtil::GetNowDateTime();
  const Moment now{local.year, local.month, local.day, local.hour, local.minute, local.second};
  const auto allows = [&](const Moment& bound, bool mustHaveCome) {
    // A bound without exactly six fields sets no limit. One with six fields that name no real
    // moment closes the code, whichever end it stands for.
    if (bound.size() != kMomentFields) return true;
    Log::Info("gift code {} has the time bound {}", row.ID, fmt::join(bound, " "));
    // Lists compare field by field from the year down. The start is inclusive and the end
    // exclusive: at the very second of `endTime` the code is already closed.
    return IsValid(bound) && (now >= bound) == mustHaveCome;
  };
  return allows(row.startTime, true) && allows(row.endTime, false);
}

bool IsForThisPlayer(const giftCode_Info& row) {
  // An empty list, or one whose first entry is empty, opens the code to everyone.
  return row.openid.empty() || row.openid.front().empty() ||
         Contains(row.openid, AccountDataManager::Data().OpenId);
}

GameItemList ReadAwards(const giftCode_Info& row) {
  GameItemList awards;
  for (const std::string& entry : row.Award) {
    const std::vector<std::string> parts = StringExtension::Split(entry, ':');
    // An entry reads `type:id:count`. One with another number of parts is skipped without a log,
    // and one whose parts are no integers is logged; the remaining entries still pay.
    if (parts.size() != 3) continue;
    const auto type = StringExtension::ParseInt(parts[0]);
    const auto id = StringExtension::ParseInt(parts[1]);
    const auto count = StringExtension::ParseInt(parts[2]);
    if (type && id && count) {
      awards.push_back(OneTimeReward::FromCells(*type, *id, *count));
    } else {
      Log::Error("奖励解析失败:{}", entry);
    }
  }
  return awards;
}

}  // namespace

std::optional<std::string> GiftCodes::Refusal(const std::string& code) {
  const giftCode_Info* row = FindCode(code);
  if (!row) return "兑换码不存在";
  if (!GiftCodeDataManager::IsCanGet(code)) return "兑换码已领取";
  if (!IsOpen(*row)) return "兑换码不在领取时间内";
  if (!IsForThisPlayer(*row)) return "不是兑换码的目标用户";
  return std::nullopt;
}

void GiftCodes::Redeem(const std::string& code) {
  const giftCode_Info* row = FindCode(code);
  const GameItemList awards = row ? ReadAwards(*row) : GameItemList();
  if (awards.empty()) return UIManager::ShowMessage("兑换码奖励为空");
  if (OneTimeReward::Grant(AwardSourceType::GiftCode, awards)) GiftCodeDataManager::AddCode(code);
}

}  // namespace qingya
