#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qingya {

/// What an entry of a reward string does. From `Battle` on, only secret realms know them.
enum class OptionEffectType {
  Null,
  FairyStone,
  Power,
  Physique,
  Wisdom,
  Agility,
  Mood,
  Exp,
  Luck,
  Age,
  SpiritRoot = 10,
  Fighting,  ///< The thunder of the tribulation.
  Boss,      ///< A battle of the life.
  Equip,
  Skill,
  Image,
  Experience,  ///< Opens the list of secret realms.
  Battle = 20,
  AdvancedBattle,
  BossBattle,
  Recover,
  Adventure,
  Box,
  GoodBox,
  Shop,
  ExitExperience,
};

/// One entry, "type:p1[:p2[:p3]]". A parameter that is absent is empty.
struct AwardData {
  OptionEffectType awardType = OptionEffectType::Null;
  std::string param1, param2, param3;
};

/// The consequences that story rows, luck rows and tribulation steps carry as text.
namespace RewardString {

/// Carries out one entry and returns what the player is told of it, if anything.
using Rule = std::function<std::string(const AwardData&)>;

/// Whether an entry may be a type number alone.
enum class Parameters { Required, Optional };

/// Runs `rule` on each entry and joins the texts. An entry that is malformed, or on which the rule throws, is
/// logged and skipped.
std::string Interpret(const std::vector<std::string>& reward, char interval, const Rule& rule,
                      Parameters parameters = Parameters::Required);

/// Tells the entry's amount as a gain in green or a loss in red.
std::string GetAwardDes(const std::string& label, const AwardData& award);

/// The rule of the life story, types 1 to 16. Without `isSurvive`, as inside the tribulation, amounts are
/// only told and thunder strikes.
std::string Apply(const AwardData& award, bool isSurvive);

}  // namespace RewardString
}  // namespace qingya
