#pragma once

namespace qingya {

/// The moments of a battle that a triggered skill can wait for; the `TriggerType` of a skill row.
enum class SkillTriggerType {
  BattleStart,     ///< Once, and about no fighter.
  TurnStart,       ///< Also of a turn that is lost to a stun.
  TrunEnd,         ///< Never sent.
  Hiting,          ///< About to be hit, or to dodge.
  Hit,             ///< Hit, just before the hit points drop.
  Attack,          ///< An attack has ended.
  Harm,            ///< An attack has done damage.
  Hp,              ///< The hit points have changed.
  Crit,            ///< The player only, as are `Combo`, `FightBack` and `Stun`.
  Combo,           ///< The second blow has landed.
  Suck,            ///< Healed by lifesteal.
  Dodge,           ///< About the one who dodged.
  FightBack,       ///< A counter has landed.
  FightBackLater,  ///< A counter has ended.
  Stun,            ///< About the one who stunned.
};

}  // namespace qingya
