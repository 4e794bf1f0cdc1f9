/*
 * Answers a continue tap with the next story box. `GetNextTextBoxInfo` follows the chain of the
 * current box; when that ends, it takes types from the year plan, which `CreatDramaTypeList`
 * refills from the age bracket once it is empty. A `zx` entry passes a year before its event is
 * chosen, so the event meets the new age. Bracket, current box and waiting luck draws live in the
 * singleton, while the plan sits in `DramaDataManager`, so a resumed life can have a plan without
 * a bracket.
 */
#include "life/DramaManager.h"

#include "data/records/BoxData.h"
#include "data/records/DramaData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/PropData.h"
#include "data/tables/DataExt.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "engine/system/Random.h"
#include "framework/FloatExtension.h"
#include "life/RewardString.h"
#include "life/YearPlan.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIGame.h"
#include "life/screens/UILotteryPopup.h"

namespace qingya {
namespace {

using FloatExtension::ToInt32;

constexpr int kYearsPerPhysiqueChange = 7;
constexpr int kYearsPerLuckDraw = 10;

const GameData& Role() { return GameDataManager::Data(); }
const EXP_Info* LevelRow() { return StaticData::GetInfo<EXP_Info>(Role().roleLevel); }

void Cultivate() {
  const EXP_Info* level = LevelRow();
  if (!level) return Log::Error("no EXP row for role level {}", Role().roleLevel);
  // The result tells whether a new level was reached; the row is then read again because
  // `roleLevel` has changed.
  if (!GameDataManager::AddRoleExp(level->AutoIncrease, level->UpperLimit)) return;
  if (const EXP_Info* reached = LevelRow()) {
    DramaManager::ShowText(fmt::format("你突破至{}境{}！", reached->GradeName, reached->Stage));
  }
}

void SettleFairyStones() {
  // The share is taken before the yearly gains, so it falls on the old balance alone: with 0.5 and
  // 200 stones, 100 go, and the fixed fate gain and the level's income are then added in full.
  const float lostShare = FateDataManager::GetValue(FateEffectType::YearlyFairyGain);
  GameDataManager::AddFairyStone(AwardSourceType::FateYearlyFairy,
                                 -ToInt32(lostShare * static_cast<float>(Role().fairyStone)));
  GameDataManager::AddFairyStone(AwardSourceType::FateYearlyFairy,
                                 ToInt32(FateDataManager::GetValue(FateEffectType::EndYearFairyGain)));
  if (const EXP_Info* level = LevelRow())
    GameDataManager::AddFairyStone(AwardSourceType::EveryYear, level->Money);
}

void ChangePhysiqueByFate() {
  const FateEffectValue fate = FateDataManager::GetFateEffectValue(FateEffectType::EndYearRandomPhysique);
  if (fate.effectValue1 == 0 && fate.effectValue2 == 0) return;
  // Works in whole percent with an exclusive upper bound: values of -0.25 and 0.25 give -25 to 24.
  // At 5 percent a physique of 4 would change by 0.2, which ends as 0 and is raised to 1, so a
  // fate that applies doesn't pass without effect.
  const int percent = Random::Range(ToInt32(fate.effectValue1 * 100), ToInt32(fate.effectValue2 * 100));
  int change = ToInt32(static_cast<float>(percent) * 0.01f * static_cast<float>(Role().physique));
  if (change == 0) change = percent < 0 ? -1 : 1;
  GameDataManager::AddPhysique(PropertyChangeType::Fate, change);
}

}  // namespace

std::optional<TextBoxInfo> DramaManager::GetNextTextBoxInfo() {
  const std::optional<TextBoxInfo>& current = Instance().nowInfo;
  if (current && !current->nextID.empty()) {
    TextBoxInfo next = GetTextInfo(current->table, current->nextID);
    // A missing follow-up row falls through to the year plan, so a broken chain doesn't stop the
    // life.
    if (!next.id.empty()) return SetNewInfo(std::move(next));
  }
  std::optional<TextBoxInfo> event = GetNextDramaInfo();
  if (!event) return std::nullopt;
  SetNewInfo(*event);
  // Reached only by a new event, so the later boxes of a chain add neither to the count nor to the
  // box experience.
  DramaDataManager::AddPassDramaCount();
  BoxDataManager::AddBoxExp(1);
  return event;
}

std::optional<TextBoxInfo> DramaManager::GetNextDramaInfo() {
  while (true) {
    const std::optional<DramaType> next = GetNextDramaType();
    if (!next) return std::nullopt;
    const DramaType type = *next;
    TextBoxInfo box;
    if (type == DramaType::zx) {
      PassYear();
      // A hint found here takes the place of the year's event; the year has passed in either case.
      box = YearPlan::GetMjHint();
    }
    if (box.id.empty()) box = YearPlan::SelectEvent(type, *Instance().selectInfo);
    // An empty box means that nothing was found for this type. The loop then uses up the next
    // entry, until there is a box or no bracket is left.
    if (!box.id.empty()) return box;
  }
}

std::optional<DramaType> DramaManager::GetNextDramaType() {
  const std::deque<DramaType>& plan = DramaDataManager::Data().dramaTypeList;
  const main_Info*& bracket = Instance().selectInfo;
  if (!bracket && !plan.empty()) {
    // A resumed life. What is left of the current year belongs to the current age's bracket.
    bracket = StaticData::GetMainInfo(Role().age + (plan.front() == DramaType::zx ? 1 : 0));
    if (!bracket) DramaDataManager::SetDramaTypeList({});
  }
  if (plan.empty() && !CreatDramaTypeList()) return std::nullopt;
  return DramaDataManager::GetNextDramaType();
}

bool DramaManager::CreatDramaTypeList() {
  DramaManager& self = Instance();
  self.selectInfo = StaticData::GetMainInfo(Role().age + 1);
  if (!self.selectInfo) {
    Log::Info("没有找到当前年龄合适的剧情配置，直接结局：{}", Role().age);
    self.nowInfo.reset();
    UIManager::ShowAsyn<UIDiePopup>();
    return false;
  }
  DramaDataManager::SetDramaTypeList(YearPlan::Draw(*self.selectInfo));
  return true;
}

// The age goes up first because the checks below read the new value: at 14 physique may change, at
// 20 luck is drawn, and at 70 both happen.
void DramaManager::PassYear() {
  GameDataManager::AddAge(1);
  Cultivate();
  PropDataManager::PassTime();
  SettleFairyStones();
  if (Role().age % kYearsPerPhysiqueChange == 0) ChangePhysiqueByFate();
  GameTaskDataManager::AddGameTaskProgress(GameTaskType::PassYear, 1);
  if (Role().age % kYearsPerLuckDraw == 0) RandomLuck();
}

TextBoxInfo DramaManager::GetTextInfo(const std::string& table, const std::string& id) {
  TextBoxInfo box;
  box.table = table;
  if (const StoryRow* row = StaticData::GetInfoIn<StoryRow>(table, id)) DataExt::AssignTo(*row, box);
  if (box.id.empty()) Log::Error("没有获取到指定表和指定ID文本信息，表：{},ID:{}", table, id);
  return box;
}

const TextBoxInfo& DramaManager::SetNewInfo(TextBoxInfo info) {
  // The record must be made before `info` is moved from. A box without an id becomes the current
  // one but leaves no record.
  if (!info.id.empty()) {
    DramaRecordDataManager::AddMainRecor(
        {.id = info.id, .table = info.table, .type = info.type, .date = Role().age});
  }
  return Instance().nowInfo.emplace(std::move(info));
}

DramaType DramaManager::CurrentType() {
  const auto& now = Instance().nowInfo;
  return now ? now->type : DramaType::main;
}

void DramaManager::ShowTextBoxInfo(const std::string& table, const std::string& id) {
  ShowTextBoxInfo(SetNewInfo(GetTextInfo(table, id)));
}

void DramaManager::ShowTextBoxInfo(const TextBoxInfo& info) {
  if (UIGame* screen = UIManager::GetBase<UIGame>()) screen->CreateDramaItem(info);
}

void DramaManager::ShowText(const std::string& text) {
  if (UIGame* screen = UIManager::GetBase<UIGame>()) screen->CreateDramaItem(text, {}, {}, CurrentType());
}

void DramaManager::ShowImage(const std::string& icon, Vec2 size) {
  if (UIGame* screen = UIManager::GetBase<UIGame>()) screen->CreateDramaItem(icon, size, CurrentType());
}

std::string DramaManager::GetReward(const std::vector<std::string>& reward, char interval, bool isSurvive) {
  return RewardString::Interpret(reward, interval, [isSurvive](const AwardData& award) {
    return RewardString::Apply(award, isSurvive);
  });
}

void DramaManager::RandomLuck() {
  // The reel never finishes with fewer than two entries.
  if (StaticData::GetInfoList<luckInfo_Info>().size() < 2) return Log::Info("too few luck rows for a draw");
  // Only the step from 0 to 1 starts a reel; further draws just raise the counter and are started
  // by `finish`.
  if (++Instance().luckDraws == 1) SpinLuckReel();
}

void DramaManager::SpinLuckReel() {
  if (Instance().luckDraws == 0) return;
  const auto rows = StaticData::GetInfoList<luckInfo_Info>();
  // The outcome is settled before the reel opens; the reward and the new luck take effect only in
  // `finish`.
  const int index = Random::Range(0, static_cast<int>(rows.size()));
  const luckInfo_Info* row = rows[index];
  const int luck = Random::Range(row->DownLimit, row->UpperLimit);

  const auto finish = [row, luck] {
    int& draws = Instance().luckDraws;
    if (draws == 0) return;  // The life ended while the reel was spinning.
    const std::string text = GetReward({fmt::format("{}:{}", row->EffectType, row->EffectParam1)}, ',', true);
    ShowText(row->Des + "\n" + text);
    GameDataManager::SetTrune(luck);
    // The reel hides itself after this call, so the next draw needs a later frame.
    if (--draws > 0) AfterFrames(1, SpinLuckReel);
  };
  UIManager::ShowAsynPopUp<UILotteryPopup>([=](UILotteryPopup& reel) { reel.InitLuck(rows, index, finish); });
}

void DramaManager::CleanDrama() {
  DramaDataManager::SetDramaTypeList({});
  Instance().selectInfo = nullptr;
  Instance().nowInfo.reset();
}

// Sets `luckDraws` back to 0 as well, which `CleanDrama` doesn't, so a reel still turning ends
// without effect.
void DramaManager::GameOver() { Instance() = {}; }

}  // namespace qingya
