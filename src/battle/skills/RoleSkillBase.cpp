/*
 * Drives a skill from `Use` through a short delay to `UseEffect`, whose path must end in `Finish`
 * to hand control back. Lasting effects run on their own: `AddBout` listens for the end of each
 * bout, and `EndBout` counts down, releases what is held and stops listening.
 */
#include "battle/skills/RoleSkillBase.h"

#include "battle/BattleRole.h"
#include "data/tables/ItemRows.h"
#include "framework/EventSystem.h"
#include "framework/FloatExtension.h"
#include "framework/TimerSystem.h"

namespace qingya {
namespace {

constexpr float kCastSeconds = 0.25f;

}  // namespace

void RoleSkillBase::Init(const role_skill_Info& row, BattleRole& owner) {
  EffectData = SkillEffectValue::Parse(row.SkillName, row.Params());
  battleRole = &owner;
}

void RoleSkillBase::Use(Action endAction) {
  finishAction = std::move(endAction);
  battleRole->AddFlutterText(EffectData.name, FlutterColor::kGain);
  After(kCastSeconds, Bind(this, &RoleSkillBase::UseEffect));
}

void RoleSkillBase::OnDelete() {
  EventSystem::Cancel(Const::Event_EndBout, Bind(this, &RoleSkillBase::EndBout));
}

void RoleSkillBase::FinishAfter(float seconds) { After(seconds, Bind(this, &RoleSkillBase::Finish)); }

void RoleSkillBase::Strike(float bonus, BattlerAffixData effect) {
  const AdditionPtr boost = MakeAddition({AdditionType::Attack, bonus});
  const auto struck = [this, boost] {
    // Taken off before `AfterStrike`, so that a heal by attack there does not profit from the
    // bonus.
    battleRole->CancelAddition(boost);
    AfterStrike();
    Finish();
  };
  battleRole->Addition(boost);
  battleRole->Attack(Enemy(), Bind(this, struck), effect);
}

void RoleSkillBase::Hold(BattleRole& fighter, const std::vector<AdditionInfo>& changes, float bouts) {
  if (held.empty()) {
    holder = &fighter;
    for (const AdditionInfo& change : changes) holder->Addition(held.emplace_back(MakeAddition(change)));
  }
  AddBout(bouts);
}

void RoleSkillBase::Hint() const { holder->AddFlutterText(held); }

void RoleSkillBase::AddBout(float bouts) {
  // A count above 0 means that the listener is already registered. With 1 bout left, a new use of
  // 3 sets the count to 3, not 4.
  if (count <= 0) EventSystem::Register(Const::Event_EndBout, Bind(this, &RoleSkillBase::EndBout));
  count = FloatExtension::ToInt32(bouts);
}

void RoleSkillBase::EndBout() {
  EachBout();
  // A count of 3 runs `EachBout` three times, and the third call also ends the effect.
  if (--count > 0) return;
  EndBoutAction();
  OnDelete();
}

void RoleSkillBase::EndBoutAction() {
  // `Hold` adds its changes only while `held` is empty, so it is cleared for the next use.
  for (const AdditionPtr& info : std::exchange(held, {})) holder->CancelAddition(info);
}

void RoleSkillBase::HealByAttack(float factor) {
  battleRole->Heal(FloatExtension::ToInt32(factor * battleRole->Stats().attack));
}

BattleRole& RoleSkillBase::Enemy() const { return battleRole->Opponent(); }

}  // namespace qingya
