#pragma once

#include <vector>

#include "battle/Additions.h"
#include "battle/Damage.h"
#include "battle/skills/SkillEffectValue.h"
#include "engine/system/Callback.h"

namespace qingya {

class BattleRole;
struct role_skill_Info;

/// The player's main skill for the length of one battle, used whenever the anger bar is full. The battle
/// waits from `Use` until `Finish`; an effect may last some bouts beyond that.
class RoleSkillBase : public Object, protected SkillParameters {
 public:
  void Init(const role_skill_Info& row, BattleRole& owner);
  void Use(Action endAction);
  /// Stops listening to the battle.
  virtual void OnDelete();

 protected:
  /// Must lead to `Finish`, as `Strike` does.
  virtual void UseEffect() = 0;
  void Finish() { Take(finishAction)(); }
  void FinishAfter(float seconds);

  /// One full attack with the attack raised by `bonus`. `AfterStrike` and `Finish` follow its end.
  void Strike(float bonus, BattlerAffixData effect = {});
  virtual void AfterStrike() {}

  /// Keeps `changes` on a fighter for a number of bouts. While they last, another use only restarts the
  /// count.
  void Hold(BattleRole& fighter, const std::vector<AdditionInfo>& changes, float bouts);
  /// Floats what is held up from its holder.
  void Hint() const;
  /// Starts or restarts the count: `EachBout` runs at the end of that many bouts, and `EndBoutAction` after
  /// the last.
  void AddBout(float bouts);
  virtual void EachBout() {}
  /// The base lets go of what is held.
  virtual void EndBoutAction();

  /// Heals the owner by a multiple of its attack.
  void HealByAttack(float factor);
  BattleRole& Enemy() const;

  /// The owner, who outlives the skill.
  BattleRole* battleRole = nullptr;
  std::vector<AdditionPtr> held;

 private:
  void EndBout();

  BattleRole* holder = nullptr;
  Action finishAction;
  int count = 0;
};

}  // namespace qingya
