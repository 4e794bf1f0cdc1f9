/*
 * Carries a passive skill from its trigger to its effect. `Init` fills the skill and registers it
 * with `SkillManager`; `OnTrigger` checks whose event it is before `OnExecute` runs. Stacking and
 * countdown skills catch one further trigger type ahead of that check, registered when their first
 * addition goes on and cancelled when it comes off.
 */
#include "battle/skills/SkillBase.h"

#include "battle/BattleRole.h"
#include "battle/SkillManager.h"
#include "data/records/GameTask.h"
#include "data/tables/ItemRows.h"
#include "framework/FloatExtension.h"

namespace qingya {

void SkillBase::Init(const TriggeredSkillRow& row, BattleRole& owner) {
  EffectData = SkillEffectValue::Parse(row.Name, row.Params());
  battleRole = &owner;
  rowId = row.ID;
  triggerType = static_cast<SkillTriggerType>(row.TriggerType);
  for (const int object : row.TriggerObject) triggerObjectType.push_back(TriggerObjectType{object});
  SkillManager::Instance().Register(triggerType, *this);
}

void SkillBase::OnCancel() {
  Log::Info("取消注册");
  SkillManager::Instance().Cancel(triggerType, *this);
}

bool SkillBase::OnTrigger(SkillTriggerType, const BattleRole* role) {
  // A skill that heals whenever the hit points change would otherwise set itself off without end.
  if (isExecuting || !Answers(role)) return false;
  OnTriggerSucceed();
  return true;
}

// A `Null` entry accepts either side, while an empty list answers nothing.
bool SkillBase::Answers(const BattleRole* role) const {
  const auto side = role == battleRole ? TriggerObjectType::Self : TriggerObjectType::Enemy;
  return std::ranges::any_of(triggerObjectType, [side](TriggerObjectType object) {
    return object == TriggerObjectType::Null || object == side;
  });
}

// The task progress is added before `OnExecute` rolls any chance, so a firing without effect
// counts too. The flag covers only the call itself: work that `OnExecute` puts off runs after it
// is cleared.
void SkillBase::OnTriggerSucceed() {
  Log::Info("触发成功{}", rowId);
  GameTaskDataManager::AddGameTaskProgress(GameTaskType::UseSkill, 1);
  isExecuting = true;
  OnExecute();
  isExecuting = false;
}

void SkillBase::Announce(const BattleRole& holder, const std::vector<AdditionInfo>& changes) const {
  std::string text = EffectData.name;
  for (const AdditionInfo& change : changes) text += "\n" + change.Describe();
  holder.AddFlutterText(text, &holder == battleRole ? FlutterColor::kGain : FlutterColor::kLoss);
}

bool StackingSkill::OnTrigger(SkillTriggerType type, const BattleRole* role) {
  if (type != resetTrigger) return SkillBase::OnTrigger(type, role);
  if (role != battleRole) return false;
  if (count > 0) Reset();
  return true;
}

// Calls must pass the same types in the same order, since the first one builds `infos` and later
// ones match it by index. With a limit of 2, counts 0 and 1 pass and the next call does nothing.
void StackingSkill::Stack(const std::vector<AdditionInfo>& steps, float limit) {
  if (count >= limit) return;
  if (count++ == 0) {
    for (const AdditionInfo& step : steps) infos.push_back(MakeAddition({step.type}));
    if (resetTrigger) SkillManager::Instance().Register(*resetTrigger, *this);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    infos[i]->ratio += steps[i].ratio;
    battleRole->Addition(infos[i]);
  }
  Announce(*battleRole, steps);
}

void StackingSkill::Reset() {
  for (const AdditionPtr& info : std::exchange(infos, {})) battleRole->CancelAddition(info);
  count = 0;
  if (resetTrigger) SkillManager::Instance().Cancel(*resetTrigger, *this);
}

bool CountdownSkill::OnTrigger(SkillTriggerType type, const BattleRole* role) {
  if (type != SkillTriggerType::TurnStart) return SkillBase::OnTrigger(type, role);
  if (!holder || role != holder.Get()) return false;
  // A count of 2 outlasts two turn starts, and the third finds 0 and ends it. Clearing `holder`
  // lets the next `Sustain` begin anew.
  if (count-- <= 0) {
    std::exchange(holder, nullptr)->CancelAddition(info);
    SkillManager::Instance().Cancel(SkillTriggerType::TurnStart, *this);
  }
  return true;
}

// While a holder is set, `fighter` and `change` leave the running addition as it is.
void CountdownSkill::Sustain(BattleRole* fighter, AdditionInfo change, float turns, bool isAlwaysAnnounced) {
  const bool isNew = !holder;
  if (isNew) {
    if (!fighter) return;
    holder = fighter;
    info = MakeAddition(change);
    holder->Addition(info);
    SkillManager::Instance().Register(SkillTriggerType::TurnStart, *this);
  }
  if (isNew || isAlwaysAnnounced) Announce(*holder, {change});
  count = FloatExtension::ToInt32(turns);
}

}  // namespace qingya
