/*
 * Turns reward entries written as text into changes of the character, new items, battles or
 * screens. Interpret walks the entries, has Parse split each into an AwardData and passes it to
 * the caller's rule, joining the texts that come back. Apply is one such rule: it finds plain
 * amounts in the table kAmounts and sends the other types to the helpers above it. Helpers signal
 * a bad row id by throwing, and Interpret runs the rule under Log::Guard, so one bad entry does
 * not stop those after it.
 */
#include "life/RewardString.h"

#include <stdexcept>

#include "battle/screens/UIBattlePopup.h"
#include "battle/screens/UIHandGame.h"
#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "framework/StringExtension.h"
#include "growth/screens/UISurviveCatastrophe.h"
#include "life/BoxManager.h"
#include "life/DramaManager.h"
#include "life/GameItemManager.h"
#include "realm/screens/UIExperiencePopup.h"

namespace qingya::RewardString {
namespace {

using StringExtension::ToInt;

// The first parameter of an item entry says how the item is chosen.
constexpr int kDrawnItem = 0;
constexpr int kNamedItem = 1;

// For example, "1:50" becomes FairyStone with param1 "50" and two empty parameters. A bare "16" is
// accepted only when parameters are Optional.
std::optional<AwardData> Parse(const std::string& entry, Parameters parameters) {
  std::vector<std::string> parts = StringExtension::Split(entry, ':');
  const std::optional<int> type = StringExtension::ParseInt(parts[0]);
  if (!type || (parts.size() < 2 && parameters == Parameters::Required)) return std::nullopt;
  // Pads a short entry so that the three parameters can be read by index, and drops parts after
  // the fourth.
  parts.resize(4);
  return AwardData{static_cast<OptionEffectType>(*type), parts[1], parts[2], parts[3]};
}

// For ids that a reward or the character's level depends on. Throwing lets the callers use the row
// without a null check; under Interpret it costs only the entry at hand.
template <class Row>
const Row& RequireRow(int id) {
  const Row* row = StaticData::GetInfo<Row>(id);
  if (!row) throw std::out_of_range(fmt::format("no row {}", id));
  return *row;
}

// The upper limit comes from the row of the current level. A level without a row throws before any
// experience is added.
void AddExp(int num) {
  GameDataManager::AddRoleExp(num, RequireRow<EXP_Info>(GameDataManager::Data().roleLevel).UpperLimit);
}

// Pairs the word shown to the player with the call that makes the change. The call is a plain
// function pointer, so a lambda in the table cannot capture anything.
struct Amount {
  const char* label;
  void (*add)(int num);
};

/// By type, from `FairyStone` to `SpiritRoot`.
constexpr Amount kAmounts[] = {
    {"灵石", [](int num) { GameDataManager::AddFairyStone(AwardSourceType::Drama, num); }},
    {"力量", [](int num) { GameDataManager::AddPower(PropertyChangeType::Drama, num); }},
    {"体质", [](int num) { GameDataManager::AddPhysique(PropertyChangeType::Drama, num); }},
    {"智慧", [](int num) { GameDataManager::AddWisdom(PropertyChangeType::Drama, num); }},
    {"敏捷", [](int num) { GameDataManager::AddAgility(PropertyChangeType::Drama, num); }},
    {"心情", GameDataManager::AddMood},
    {"修为", AddExp},
    {"运气", GameDataManager::AddForTrune},
    {"年龄", GameDataManager::AddAge},
    {"最强灵根", GameDataManager::AddMaxSpiritRoot},
};
// `Apply` finds an amount at its type's number less one.
static_assert(static_cast<int>(OptionEffectType::FairyStone) == 1 &&
              std::ssize(kAmounts) == static_cast<int>(OptionEffectType::SpiritRoot));

/// The text names the item even when the knapsack has no room for it.
template <class Row>
std::string GiveItem(std::string_view kind, const GameItemPtr& item) {
  // Nothing was made, as when the first parameter is neither kDrawnItem nor kNamedItem. The player
  // is then told nothing.
  if (!item) return {};
  GameDataManager::AddGameItem(item);
  return fmt::format("获得{}<color=green>{}</color>", kind, RequireRow<Row>(item->id).Name);
}

// "13:1:205:3" makes the equipment of row 205 and passes the 3 on to ToGameItemData. "13:0:2:3"
// leaves the choice to BoxManager, with 2 and 3 as its arguments.
GameItemPtr MakeEquip(const AwardData& award) {
  const equip_Info* drawn = nullptr;
  switch (ToInt(award.param1)) {
    case kNamedItem:
      return GameItemManager::ToGameItemData(RequireRow<equip_Info>(ToInt(award.param2)),
                                             ToInt(award.param3));
    case kDrawnItem: return BoxManager::GetRandomEquip(ToInt(award.param2), ToInt(award.param3), drawn);
    default: return nullptr;
  }
}

// A named skill takes its row id from the second parameter. A drawn one depends on the character's
// present realm, so the same entry can give different skills as the life goes on.
GameItemPtr MakeSkill(const AwardData& award) {
  const skill_Info* drawn = nullptr;
  switch (ToInt(award.param1)) {
    case kNamedItem: return GameItemManager::ToGameItemData(RequireRow<skill_Info>(ToInt(award.param2)));
    case kDrawnItem:
      return BoxManager::GetRandomSkill(GameDataManager::Data().RoleLevelRealm(), ToInt(award.param2), drawn);
    default: return nullptr;
  }
}

void StartBattle(const AwardData& award) {
  // The enemy is captured by value because the battle may start from the end action of the hand
  // game, when the award is no longer there to refer to.
  const auto battle = [enemy = award.param1] {
    UIManager::ShowAsynPopUp<UIBattlePopup>([enemy](UIBattlePopup& popup) { popup.Init(enemy); });
  };
  // Without a second parameter, or with 0, the battle popup opens at once. Another number puts the
  // hand game first and the battle after it.
  if (award.param2.empty() || ToInt(award.param2) == 0) return battle();
  UIManager::ShowAsyn<UIHandGame>([battle](UIHandGame& game) { game.SetEndAction(battle); });
}

void ShowPicture(const AwardData& award) {
  if (award.param1.empty()) return;
  Vec2 size;
  // The size counts only when both numbers are given. With one alone, the default Vec2 is passed
  // instead.
  if (!award.param2.empty() && !award.param3.empty()) {
    size = {static_cast<float>(ToInt(award.param2)), static_cast<float>(ToInt(award.param3))};
  }
  DramaManager::ShowImage(award.param1, size);
}

void Strike(const AwardData& award) {
  // Does nothing unless the tribulation screen is there to show the thunder.
  if (auto* screen = UIManager::GetBase<UISurviveCatastrophe>()) screen->Thunder(ToInt(award.param1));
}

}  // namespace

std::string Interpret(const std::vector<std::string>& reward, char interval, const Rule& rule,
                      Parameters parameters) {
  std::string result;
  for (const std::string& entry : reward) {
    if (entry.empty()) continue;
    const std::optional<AwardData> award = Parse(entry, parameters);
    if (!award) {
      Log::Error("奖励参数不正确{}", entry);
      continue;
    }
    std::string text;
    // The text is assigned only when the rule returns, so an entry whose rule throws leaves it
    // empty and adds nothing to the result.
    Log::Guard(fmt::format("奖励参数不正确{}：", entry).c_str(), [&] { text = rule(*award); });
    // The separator stands only between texts that say something: "a", an empty text and "b"
    // joined by a comma give "a,b".
    if (!text.empty() && !result.empty()) result += interval;
    result += text;
  }
  return result;
}

std::string GetAwardDes(const std::string& label, const AwardData& award) {
  // A loss brings its own minus sign, so only the gain needs one added: "5" is shown as +5 and
  // "-3" as -3. Zero takes the red form.
  return ToInt(award.param1) > 0 ? fmt::format("<color=green>{}+{}</color>", label, award.param1)
                                 : fmt::format("<color=red>{}{}</color>", label, award.param1);
}

std::string Apply(const AwardData& award, bool isSurvive) {
  const OptionEffectType type = award.awardType;
  // This range check is what keeps the table index valid. Power, number 2, reads kAmounts[1]. A
  // new type between these two needs its row in the table at the same place.
  if (type >= OptionEffectType::FairyStone && type <= OptionEffectType::SpiritRoot) {
    const Amount& amount = kAmounts[static_cast<int>(type) - 1];
    if (isSurvive) amount.add(ToInt(award.param1));
    return GetAwardDes(amount.label, award);
  }
  if (type == OptionEffectType::Equip) return GiveItem<equip_Info>("装备", MakeEquip(award));
  if (type == OptionEffectType::Skill) return GiveItem<skill_Info>("功法", MakeSkill(award));

  // Types from here on return no text, since what they do shows on a screen of its own. A type
  // that matches none of these lines is ignored without a log entry.
  if (type == OptionEffectType::Fighting && !isSurvive) Strike(award);
  if (type == OptionEffectType::Boss) StartBattle(award);
  if (type == OptionEffectType::Image) ShowPicture(award);
  if (type == OptionEffectType::Experience) UIManager::ShowAsynPopUp<UIExperiencePopup>();
  return {};
}

}  // namespace qingya::RewardString
