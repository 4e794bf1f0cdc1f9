#pragma once

#include <optional>
#include <vector>

#include "battle/Additions.h"
#include "battle/SkillTriggerType.h"
#include "battle/skills/SkillEffectValue.h"
#include "engine/system/Ref.h"

namespace qingya {

class BattleRole;
struct TriggeredSkillRow;

/// Whose events a skill answers. An event about nobody counts as the enemy's.
enum class TriggerObjectType { Null, Self, Enemy };

/// A passive skill of the player for the length of one battle. It fires on the trigger of its row.
class SkillBase : public Object, protected SkillParameters {
 public:
  void Init(const TriggeredSkillRow& row, BattleRole& owner);
  /// True when the skill reacted.
  virtual bool OnTrigger(SkillTriggerType type, const BattleRole* role);
  void OnCancel();

 protected:
  virtual void OnExecute() = 0;

  /// Floats the skill's name and its changes up from a fighter, as a gain for the owner and a loss for the
  /// enemy.
  void Announce(const BattleRole& holder, const std::vector<AdditionInfo>& changes) const;

  /// The owner, who outlives the skill.
  BattleRole* battleRole = nullptr;

 private:
  bool Answers(const BattleRole* role) const;
  void OnTriggerSucceed();

  int rowId = 0;
  SkillTriggerType triggerType = SkillTriggerType::BattleStart;
  std::vector<TriggerObjectType> triggerObjectType;
  bool isExecuting = false;
};

/// A skill whose gains for the owner grow with every firing. With a reset trigger, the owner's own event of
/// that type takes them all away.
class StackingSkill : public SkillBase {
 public:
  bool OnTrigger(SkillTriggerType type, const BattleRole* role) override;

 protected:
  explicit StackingSkill(std::optional<SkillTriggerType> resetOn = {}) : resetTrigger(resetOn) {}

  /// Adds `steps` once more, while there are fewer than `limit` stacks.
  void Stack(const std::vector<AdditionInfo>& steps, float limit);
  virtual void Reset();

 private:
  std::optional<SkillTriggerType> resetTrigger;
  std::vector<AdditionPtr> infos;
  int count = 0;
};

/// A skill that puts one addition on a fighter for a number of that fighter's turns. Firing again only
/// restarts the count.
class CountdownSkill : public SkillBase {
 public:
  bool OnTrigger(SkillTriggerType type, const BattleRole* role) override;

 protected:
  /// Announces the change when it is new, or else with `isAlwaysAnnounced`. Nothing happens when it is new
  /// and `fighter` is null.
  void Sustain(BattleRole* fighter, AdditionInfo change, float turns, bool isAlwaysAnnounced = false);

 private:
  Ref<BattleRole> holder;
  AdditionPtr info;
  int count = 0;
};

}  // namespace qingya
