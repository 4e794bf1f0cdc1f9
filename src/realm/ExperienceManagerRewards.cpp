/*
 * Carries out the reward entries of an expedition and gathers the text that reports them.
 * `GetReward` passes entries through a rule to `Apply`, which handles battles, healing, buffs,
 * chests and the shop here and leaves the other kinds to `RewardString`. Healing and buffs change
 * the run's data directly, while battles and the shop open as popups. The row of a boss battle is
 * kept in `lastBattleInfo` for one repeat.
 */
#include <cmath>
#include <stdexcept>

#include "battle/screens/UIBattlePopup.h"
#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/FloatExtension.h"
#include "framework/RandomExtension.h"
#include "framework/StringExtension.h"
#include "life/BoxManager.h"
#include "life/GameItemManager.h"
#include "life/RewardString.h"
#include "realm/ExperienceManager.h"
#include "realm/screens/UIExperience.h"
#include "realm/screens/UIExperienceDramaShop.h"
#include "realm/screens/UIExperienceRecover.h"

namespace qingya {
namespace {

/// With this share of the hit points or less, healing is offered before a battle.
constexpr float kWoundedShare = 0.5f;

/// In the order of `ExperienceBuff`.
constexpr std::string_view kBuffNames[] = {
    "",       "力量",     "体质", "智慧",   "敏捷",   "暴击",         "击晕",      "连击",
    "吸血",   "闪避",     "反击", "抗暴击", "抗击晕", "抗连击",       "抗吸血",    "抗闪避",
    "抗反击", "血量上限", "攻击", "防御",   "速度",   "最终伤害增加", "受到的伤害"};
// Buff ids index this table. The check covers its length only: two swapped names would compile and
// mislabel both buffs.
static_assert(std::size(kBuffNames) == static_cast<std::size_t>(ExperienceBuff::Count));

// The popup's callback keeps a reference to `level` and the bare pointer `target`, so both have to
// outlive this call. The callers pass table rows and string literals.
void OpenBattle(const F_Level_mj_Info& level, const char* target) {
  UIManager::ShowAsynPopUp<UIBattlePopup>(
      [&level, target](UIBattlePopup& battle) { battle.Init(level, target); });
}

/// Returns the row of the battle; without one there is no battle.
const F_Level_mj_Info* StartBattle(const char* target) {
  const ExperienceGameData& run = ExperienceGameDataManager::Data();
  const int realm = GameDataManager::Data().RoleLevelRealm();
  // The opponent depends on the expedition and on the player's realm, so each such pair needs a
  // row of its own.
  const auto* level = StaticData::GetInfoWhere<F_Level_mj_Info>(
      [&](const F_Level_mj_Info& row) { return row.MJID == run.id && row.MonStage == realm; });
  if (!level) {
    Log::Error("秘境{}没有境界{}的战斗", run.id, realm);
    return nullptr;
  }
  const Action open = [level, target] { OpenBattle(*level, target); };
  // 50 of 100 hit points is a share of 0.5 and brings the offer, which receives the battle as its
  // action; 51 of 100 opens the battle directly. The cast keeps the fraction in the division.
  if (static_cast<float>(run.hp) / ExperienceGameDataManager::GetMaxHp() <= kWoundedShare) {
    UIManager::ShowAsynPopUp<UIExperienceRecover>(
        [open](UIExperienceRecover& offer) { offer.SetAction(open); });
  } else {
    open();
  }
  // Says only that a row was found. The battle may still be waiting behind the healing offer.
  return level;
}

std::string Heal(const std::string& share) {
  if (share.empty()) return {};
  // The entry is a fraction of the maximum: "0.25" with a maximum of 150 is 37.5, cut to 37
  // points. The text repeats the fraction as written.
  const float amount = StringExtension::ToFloat(share) * ExperienceGameDataManager::GetMaxHp();
  ExperienceGameDataManager::AddHp(FloatExtension::ToInt32(std::trunc(amount)));
  return "恢复血量" + share;
}

std::string BuffText(int id, float value) {
  // An id outside the table gets an empty name, so the text still shows the value.
  const std::string_view name = id >= 0 && id < std::ssize(kBuffNames) ? kBuffNames[id] : "";
  // Zero is shown in red too, and a negative value brings its own sign. Of the positive values,
  // 0.2 is shown as a percentage and 5 as a plain number.
  if (value <= 0) return fmt::format("<color=red>{}{}</color>", name, value);
  return fmt::format("<color=green>{}+{}</color>", name,
                     value < 1 ? FloatExtension::ToPercentage(value) : fmt::to_string(value));
}

/// `alternatives` reads "id_value|id_value...".
std::string GrantBuff(const std::string& alternatives) {
  if (alternatives.empty()) return {};
  // Grants one alternative, not all: "18_5|19_3" gives either 5 to buff 18 (攻击) or 3 to buff 19
  // (防御).
  const std::string picked = RandomExtension::PickOne(StringExtension::Split(alternatives, '|'));
  const std::vector<std::string> parts = StringExtension::Split(picked, '_');
  // Thrown before `AddBuff`, so a malformed entry leaves the run's buffs unchanged.
  if (parts.size() < 2) throw std::invalid_argument("a buff needs a value: " + picked);
  const int id = StringExtension::ToInt(parts[0]);
  const float value = StringExtension::ToFloat(parts[1]);
  ExperienceGameDataManager::AddBuff(static_cast<ExperienceBuff>(id), value);
  return BuffText(id, value);
}

void OpenChest(bool isFine) {
  const GameItemPtr item =
      BoxManager::GetRandomGameItem(GameDataManager::Data().RoleLevelRealm(), isFine ? 1 : 0);
  if (!item) return;
  Log::Info("{}", ToString(item->type));
  bool isInKnapsack = false;
  // Equipment goes to `GameItemManager` at once, and its answer is passed to the map. Other items
  // join the run's awards, and the flag stays false for them.
  if (item->type == GameItemType::Equip) {
    isInKnapsack = GameItemManager::AddGameItem(AwardSourceType::Battle, item, false);
  } else {
    ExperienceGameDataManager::AddGameItemAward(item);
  }
  // The item is already granted here, so a closed screen costs only the display.
  if (auto* screen = UIManager::GetBase<UIExperience>()) screen->Map().ShowBox(item, isFine, isInKnapsack);
}

}  // namespace

std::string ExperienceManager::GetReward(const std::vector<std::string>& reward, char interval) {
  bool hasExit = false;
  const auto rule = [&](const AwardData& award) {
    // The flag stays set, so the exit entry and those the rule sees after it apply nothing.
    // Entries handled earlier keep their effect, but their text gives way to `kExitExperience`.
    hasExit = hasExit || award.awardType == OptionEffectType::ExitExperience;
    return hasExit ? std::string() : Apply(award);
  };
  const std::string text =
      RewardString::Interpret(reward, interval, rule, RewardString::Parameters::Optional);
  return hasExit ? std::string(kExitExperience) : text;
}

std::string ExperienceManager::Apply(const AwardData& award) {
  using enum OptionEffectType;
  switch (award.awardType) {
    case Battle: StartBattle("dx"); break;
    case AdvancedBattle: StartBattle("jx"); break;
    // Overwritten even when no row is found: the null then makes `RepeatLastBattle` do nothing.
    case BossBattle: lastBattleInfo = StartBattle("bx"); break;
    case Recover: return Heal(award.param1);
    case Adventure: return GrantBuff(award.param1);
    case Box: OpenChest(false); break;
    case GoodBox: OpenChest(true); break;
    case Shop: UIManager::ShowAsynPopUp<UIExperienceDramaShop>(); break;
    // The text from `RewardString::Apply` is dropped in favour of a line labelled 灵根.
    case SpiritRoot: RewardString::Apply(award, true); return RewardString::GetAwardDes("灵根", award);
    case Fighting: return RewardString::Apply(award, false);
    // Listed so that these two do nothing; otherwise the default would hand them to
    // `RewardString`.
    case Image:
    case Experience: break;
    default: return RewardString::Apply(award, true);
  }
  return {};
}

void ExperienceManager::RepeatLastBattle() {
  // The row is taken out as the battle opens, so a second call does nothing until another boss
  // entry sets it. This way skips the healing offer of `StartBattle`.
  if (lastBattleInfo) OpenBattle(*std::exchange(lastBattleInfo, nullptr), "bx");
}

}  // namespace qingya
