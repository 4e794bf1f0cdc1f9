/*
 * Holds the developer panel's commands, each a function that takes the panel's two text arguments
 * and acts on the running game. Input passes through the helpers at the top, which log what they
 * refuse and return an empty result, so a command does nothing when a value it needs is missing.
 * Rewards and attribute changes that carry a source are marked `Test`. `All` hands out the table
 * at the end.
 */
#include "meta/DeveloperCommands.h"

#include <array>
#include <optional>

#include "battle/screens/UIHandGame.h"
#include "data/records/BoxData.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/BattleRows.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MetaRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "framework/StringExtension.h"
#include "growth/screens/UIDramaGuidePopup.h"
#include "growth/screens/UISurviveCatastrophe.h"
#include "life/DramaManager.h"
#include "life/GameItemManager.h"
#include "life/screens/UIGame.h"
#include "meta/screens/UITest.h"

namespace qingya::DeveloperCommands {
namespace {

constexpr int kTopQuality = 6;
constexpr int kRoomForAllEquip = 30;
constexpr int kDefaultBoxExp = 100;

void Reject(const std::string& text) { Log::Info("the developer panel ignores \"{}\"", text); }

// `whenEmpty` stands in only for an empty text: with a default of 1, "" gives 1, while "abc" is
// still refused. Without a default an empty text is refused as well. The range is not checked
// here; that is left to `Within`.
std::optional<int> Number(const std::string& text, std::optional<int> whenEmpty = {}) {
  const std::optional<int> number = text.empty() ? whenEmpty : StringExtension::ParseInt(text);
  if (!number) Reject(text);
  return number;
}

// An empty number passes straight through, because `Number` has already logged it. With the bounds
// 1 and 6, a 6 is returned and a 7 is logged and dropped.
std::optional<int> Within(int least, int most, std::optional<int> number) {
  if (!number || (*number >= least && *number <= most)) return number;
  Reject(std::to_string(*number));
  return {};
}

std::optional<int> Positive(const std::string& text) {
  return Within(1, std::numeric_limits<int>::max(), Number(text));
}

// Text that is no number and a number without a row both end as null with one log line, so callers
// need only test the pointer.
template <class Row>
const Row* RowOf(const std::string& text) {
  const std::optional<int> id = StringExtension::ParseInt(text);
  const Row* row = id ? StaticData::GetInfo<Row>(*id) : nullptr;
  if (!row) Reject(text);
  return row;
}

void Give(const GameItemPtr& item) { GameItemManager::AddGameItem(AwardSourceType::Test, item, false); }

void SetAge(const Arguments& in) {
  // The typed age is lowered by one: 18 calls `InitAge(17)`. `Positive` keeps the result from
  // falling below 0.
  if (const auto age = Positive(in.first)) GameDataManager::InitAge(*age - 1);
}

void ShowDrama(const Arguments& in) {
  // Both keys are needed, and the row is looked up first, so the drama is not started with keys
  // that lead nowhere.
  if (in.second.empty() || !StaticData::GetInfoIn<StoryRow>(in.first, in.second)) {
    return Reject(in.first + " " + in.second);
  }
  DramaManager::ShowTextBoxInfo(in.first, in.second);
}

void AddFairyStone(const Arguments& in) {
  if (const auto amount = Number(in.first)) GameDataManager::AddFairyStone(AwardSourceType::Test, *amount);
}

void AddAtma(const Arguments& in) {
  if (const auto amount = Number(in.first)) PlayerDataManager::AddAtma(AwardSourceType::Test, *amount);
}

void AddGameItem(const Arguments& in) {
  const auto* prop = RowOf<prop_Info>(in.first);
  // Both arguments are read before either is tested, so two wrong ones are both logged in a single
  // try.
  const auto count = Positive(in.second);
  if (prop && count) Give(MakeGameItem({.id = prop->ID, .type = GameItemType::Prop, .count = *count}));
}

void AddEquip(const Arguments& in) {
  const auto* equip = RowOf<equip_Info>(in.first);
  // Quality runs from 1 to 6 and has no default here, unlike in `AddAllEquip`, so an empty field
  // is refused.
  const auto quality = Within(1, kTopQuality, Number(in.second));
  if (equip && quality) Give(GameItemManager::ToGameItemData(*equip, *quality));
}

void AddSkill(const Arguments& in) {
  if (const auto* skill = RowOf<skill_Info>(in.first)) Give(GameItemManager::ToGameItemData(*skill));
}

void AddFate(const Arguments& in) {
  if (const auto* fate = RowOf<fate_Info>(in.first)) FateDataManager::AddFateID(fate->ID);
}

// One amount goes to all four attributes alike.
void AddProperty(const Arguments& in) {
  const auto amount = Number(in.first);
  if (!amount) return;
  GameDataManager::AddPower(PropertyChangeType::Test, *amount);
  GameDataManager::AddPhysique(PropertyChangeType::Test, *amount);
  GameDataManager::AddWisdom(PropertyChangeType::Test, *amount);
  GameDataManager::AddAgility(PropertyChangeType::Test, *amount);
}

void AddBattleProperty(const Arguments& in) {
  const auto type = Number(in.first);
  const auto percent = StringExtension::ParseFloat(in.second);
  if (!type || !percent) return Reject(in.second);
  // Typed as a percentage and stored as a fraction: 25 becomes 0.25.
  GameDataManager::AddTempAdditionValue(static_cast<BattleAffixType>(*type), *percent / 100);
}

void SetMainSkill(const Arguments& in) {
  if (const auto* skill = RowOf<role_skill_Info>(in.first)) GameDataManager::SetMainSkill(skill->ID);
}

void StartBattle(const Arguments& in) {
  const std::string& enemy = in.first;
  // An empty text and these three words name no single monster, so they skip the table and go to
  // `OpenBattle` as they are. Other text must be the key of a monster row.
  const bool isAnyOfAKind = enemy.empty() || enemy == "dx" || enemy == "jx" || enemy == "bx";
  if (!isAnyOfAKind && !StaticData::GetInfo<F_monster_y_Info>(enemy)) return Reject(enemy);
  // A battle opens from the life's screen, so without one the command does nothing.
  if (auto* life = UIManager::GetBase<UIGame>()) life->OpenBattle(enemy);
}

// Works only while the tribulation screen exists. The number is read even without it, so a
// mistyped one is still logged.
void AddBreakthroughProgress(const Arguments& in) {
  auto* tribulation = UIManager::GetBase<UISurviveCatastrophe>();
  const auto amount = Number(in.first);
  if (tribulation && amount) tribulation->AddProgress(*amount);
}

void StartHandGame(const Arguments&) {
  UIManager::ShowAsynPopUp<UIHandGame>();
  // The panel is hidden so that it does not stay in the way of the game just opened.
  UIManager::HideUI<UITest>();
}

void AddGameTaskProgress(const Arguments& in) {
  // The progress is booked under the type of the current task, so the amount counts toward
  // whatever the player is doing now. Without a task row nothing happens.
  const auto* task = StaticData::GetInfo<task_Info>(GameTaskDataManager::Data().id);
  const auto amount = Number(in.first);
  if (task && amount)
    GameTaskDataManager::AddGameTaskProgress(static_cast<GameTaskType>(task->Task), *amount);
}

void ShowSurviveCatastrophe(const Arguments&) { UIManager::ShowAsyn<UISurviveCatastrophe>(); }

void AddExp(const Arguments& in) {
  const auto* level = StaticData::GetInfo<EXP_Info>(GameDataManager::Data().roleLevel);
  const auto amount = Number(in.first);
  // The current level's `UpperLimit` goes along with the amount, so a level without a row in the
  // table gains nothing.
  if (level && amount) GameDataManager::AddRoleExp(*amount, level->UpperLimit);
}

void SetLevel(const Arguments& in) {
  // An empty field means one level up from the present one; otherwise the text must be the ID of
  // an existing level, to which the role is set directly.
  if (in.first.empty()) {
    GameDataManager::AddRoleLevel(1);
  } else if (const auto* level = RowOf<role_attribute_Info>(in.first)) {
    GameDataManager::SetRoleLevel(level->ID);
  }
}

// Gives each equipment row of one level in one quality. Empty fields count as 1, so no input at
// all gives level 1 in quality 1. A level without rows gives nothing and logs 0 pieces.
void AddAllEquip(const Arguments& in) {
  const auto quality = Within(1, kTopQuality, Number(in.first, 1));
  const auto level = Number(in.second, 1);
  if (!quality || !level) return;
  const auto rows =
      StaticData::GetInfoListWhere<equip_Info>([&](const equip_Info& row) { return row.Level == *level; });
  for (const equip_Info* row : rows) Give(GameItemManager::ToGameItemData(*row, *quality));
  Log::Info("{} pieces of equipment", rows.size());
  GameDataManager::AddKnapsackCount(kRoomForAllEquip);
}

void CleanAllEquip(const Arguments&) { GameDataManager::CleanEquip(); }

void AddBoxExp(const Arguments& in) {
  // An empty field adds 100; text that is no number adds nothing.
  if (const auto amount = Number(in.first, kDefaultBoxExp)) BoxDataManager::AddBoxExp(*amount);
}

void AddExperienceSkill(const Arguments& in) {
  if (const auto* skill = RowOf<skill_mj_Info>(in.first)) ExperienceGameDataManager::AddSkill(skill->ID);
}

void ShowStartDrama(const Arguments&) { UIManager::ShowAsynPopUp<UIDramaGuidePopup>(); }

// `All` exposes the commands in this order, with `SetAge` at 0 and `ShowDrama` at 1, so a caller
// that picks by position is affected when an entry is inserted or moved.
constexpr std::array kCommands{SetAge,
                               ShowDrama,
                               AddFairyStone,
                               AddAtma,
                               AddGameItem,
                               AddEquip,
                               AddSkill,
                               AddFate,
                               AddProperty,
                               AddBattleProperty,
                               SetMainSkill,
                               StartBattle,
                               AddBreakthroughProgress,
                               StartHandGame,
                               AddGameTaskProgress,
                               ShowSurviveCatastrophe,
                               AddExp,
                               SetLevel,
                               AddAllEquip,
                               CleanAllEquip,
                               AddBoxExp,
                               AddExperienceSkill,
                               ShowStartDrama};

}  // namespace

// The span only points at the table, which lives as long as the program, so it may be kept.
std::span<const Command> All() { return kCommands; }

}  // namespace qingya::DeveloperCommands
