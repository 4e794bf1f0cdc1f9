/*
 * Ties the file name of each record to the words that tell the player what is lost with it. One
 * constant table feeds all three functions: RecordNames hands out a view of it, while IsRecordName
 * and LostWith search it from the front by exact name. Nothing here changes at run time, so the
 * calls need no order and the views they return stay valid for the whole run.
 */
#include "data/records/RecordNames.h"

#include <algorithm>
#include <array>

#include "data/records/AccountRecords.h"
#include "data/records/BoxData.h"
#include "data/records/DramaData.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/GuideData.h"
#include "data/records/HistoryData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/records/PlayerRecords.h"
#include "data/records/PropData.h"
#include "data/records/RewardRecords.h"
#include "data/records/ShopRecords.h"
#include "data/records/TalentData.h"

namespace qingya {
namespace {

// The names come from the record types themselves. SAVED_RECORD makes `kRecordName` from the
// type's spelling, so GiftGode is looked up as "GiftGode", and renaming such a struct also changes
// the name accepted here. A record left out of this table is refused by IsRecordName and gets only
// the general wording from LostWith.
constexpr std::array kRecords = {
    RecordName{AccountData::kRecordName, "登录的账号"},
    RecordName{BoxData::kRecordName, "这一世的盲盒进度"},
    RecordName{DouYinData::kRecordName, "侧边栏与桌面奖励的领取记录"},
    RecordName{DramaData::kRecordName, "这一世的剧情进度"},
    RecordName{DramaRecordData::kRecordName, "历世经历过的剧情"},
    RecordName{EggData::kRecordName, "这一世已领的小奖励"},
    RecordName{ExperienceData::kRecordName, "这一世的秘境次数"},
    RecordName{ExperienceGameData::kRecordName, "正在进行的秘境"},
    RecordName{FateData::kRecordName, "这一世的机缘"},
    RecordName{GameData::kRecordName, "当前这一世的进度"},
    RecordName{GameTask::kRecordName, "这一世的任务进度"},
    RecordName{GiftGode::kRecordName, "兑换过的礼包码"},
    RecordName{GoldFingerData::kRecordName, "这一世商店里的货品"},
    RecordName{GuideData::kRecordName, "新手指引的进度"},
    RecordName{HandData::kRecordName, "这一世结印的结果"},
    RecordName{HistoryData::kRecordName, "历世的最好成绩"},
    RecordName{HistoryTaskData::kRecordName, "领过的成就奖励"},
    RecordName{KnapsackData::kRecordName, "获得的外观"},
    RecordName{LifeData::kRecordName, "领过的境界奖励"},
    RecordName{NpcData::kRecordName, "与故事中人物的好感"},
    RecordName{OptionsData::kRecordName, "音乐与音效的设置"},
    RecordName{PlayerData::kRecordName, "魂晶"},
    RecordName{PropData::kRecordName, "这一世生效的道具"},
    RecordName{RineeData::kRecordName, "轮回奖励的进度"},
    RecordName{RoleCreationData::kRecordName, "创建角色时的刷新时间"},
    RecordName{SDKData::kRecordName, "对隐私政策的同意"},
    RecordName{SignData::kRecordName, "签到的天数"},
    RecordName{SystemData::kRecordName, "系统商店的等级与货品"},
    RecordName{TalentData::kRecordName, "解锁的天赋、外貌与性格"},
    RecordName{TimeTravelData::kRecordName, "这一世的穿越提示"},
    RecordName{TrackEventData::kRecordName, "统计记录（不影响游戏）"},
};

}  // namespace

std::span<const RecordName> RecordNames() { return kRecords; }

bool IsRecordName(std::string_view name) {
  return std::ranges::any_of(kRecords, [name](const RecordName& record) { return record.name == name; });
}

// Searches by the `name` member alone. "SignData" gives "签到的天数"; a name that is not in the table
// gives the general "其中的进度", so the caller always has words to show.
std::string_view LostWith(std::string_view name) {
  const auto* record = std::ranges::find(kRecords, name, &RecordName::name);
  return record == kRecords.end() ? "其中的进度" : record->lost;
}

}  // namespace qingya
