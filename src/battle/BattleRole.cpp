/*
 * Keeps a fighter's state during a battle, with its stat additions, shield, stun and anger, and
 * the figure and effects that show them. InitData has to run first, because later calls write to
 * the Hp bar it is given without checking for it. Changes of state update the bar, the pooled
 * effects or the floating texts on the spot, and Clear takes these down again. The figure loads
 * asynchronously, so the code copes with a fighter who has none yet.
 */
#include "battle/BattleRole.h"

#include "battle/SkillManager.h"
#include "battle/screens/BattleRoleAnim.h"
#include "battle/screens/HpItem.h"
#include "battle/screens/UIBattlePopup.h"
#include "battle/screens/WeaponAnim.h"
#include "battle/skills/RoleSkillBase.h"
#include "battle/skills/SkillBase.h"
#include "data/records/GameTask.h"
#include "framework/FloatExtension.h"
#include "framework/ObjectPool.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr Vec2 kStunStarsOffset{0, 1.25f * kCanvasUnitsPerWorldUnit};
constexpr Vec2 kAuraOffset{0, 12.7f};

}  // namespace

using FloatExtension::ToInt32;

QINGYA_COMPONENT(BattleRole);

BattleRole::BattleRole() = default;
BattleRole::~BattleRole() = default;

void BattleRole::Load(LayoutReader& in) {
  in.Choose("side", side, {{"player", Side::Player}, {"enemy", Side::Enemy}});
  QINGYA_FIND(in, hpPoint, textPoint, shadow, figure);
  if (IsPlayer()) QINGYA_FIND(in, weaponAnim, weapon, dhama, magicCircle);
}

void BattleRole::InitData(const FighterData& fighter, HpItem& hpItem, BattleRole& otherSide,
                          const Action& loaded) {
  data = fighter;
  opponent = otherSide;
  additions = Additions(fighter.battleInfo);
  myHpItem = hpItem;
  hpItem.GetNode().SetWorldPosition(hpPoint->WorldPosition());
  InitHP(fighter.battleInfo.hp);
  if (IsPlayer()) {
    LearnSkills();
    ShowEquipment();
    TalentAddition();
  }
  LoadFigure(fighter.animName, loaded);
}

void BattleRole::LoadFigure(const std::string& key, const Action& loaded) {
  Loader().InstantiateObjectAsync(key, figure, [this, loaded](Node* instance) {
    if (instance) anim = instance->GetComponent<BattleRoleAnim>();
    // The fighter may have died before the figure arrived, when OnDie had nothing to play.
    // `loaded` runs even without a figure, or the battle would go on waiting for it.
    if (anim && IsDie()) anim->Die();
    loaded();
  });
}

void BattleRole::Clear() {
  for (const auto& skill : skillList) skill->OnCancel();
  skillList.clear();
  if (roleSkill) roleSkill->OnDelete();
  roleSkill.reset();
  EventSystem::Cancel(Const::Event_EndBout, Bind(this, &BattleRole::AutoHeal));
  // A half-finished attack must not report back, so its callback goes, and with the tweens goes
  // the walk that would have run it.
  endAction = nullptr;
  targetRole = nullptr;
  Tweens::Kill(this);

  if (myHpItem) myHpItem->buffGroupItem->CancalAll();
  for (PooledSlot* effect : {&shieldEffect, &defenseEffect, &aura}) effect->Hide();
  Loader().Clear();
  anim = nullptr;
}

void BattleRole::Trigger(SkillTriggerType type) const { SkillManager::Instance().Broadcast(type, this); }

void BattleRole::OnHpChange() {
  myHpItem->UpdateUI(Hp(), MaxHp());
  if (!IsDie() && anim && anim->State() == EnemyAnimType::die) anim->Idle();
  Trigger(SkillTriggerType::Hp);
}

void BattleRole::OnDie() {
  if (!anim) return;
  // The soul is drawn for a fighter who faces left, unlike the other effects.
  ObjectPool::SpawnAsyn("hunEffect", this, [facing = Facing()](Node& soul) { soul.SetScale({-facing, 1}); });
  anim->Die();
}

void BattleRole::Addition(const AdditionPtr& info) {
  additions.Add(info);
  if (info->type == AdditionType::Defense && info->ratio > 0) ShowOnStand(defenseEffect, "fangyuqianghua");
}

void BattleRole::CancelAddition(const AdditionPtr& info) {
  additions.Remove(info);
  if (!additions.Has(AdditionType::Defense)) defenseEffect.Hide();
}

void BattleRole::AddNextAttackAddition(const AdditionPtr& info) {
  // It is kept in two places: `additions` makes it count, and this list tells HarmTarget what to
  // withdraw after the blow.
  nextAttackAddition.push_back(info);
  Addition(info);
}

void BattleRole::Heal(int amount) {
  const int healed = ToInt32(Stats().heal * amount);
  if (healed <= 0) return;
  // Only the missing Hp is added: at 95 of 100 a heal of 10 adds 5, while the text still says +10.
  SetHp(Hp() + std::min(healed, MaxHp() - Hp()));
  PlayEffect("huifu");
  AddFlutterText(fmt::format("+{}", healed), FlutterColor::kGain);
}

void BattleRole::AutoHeal() {
  // After a heal with an interval of 3 the count runs 2, 1, 0, so the next heal comes at the third
  // call.
  if (--passRounds > 0) return;
  Heal(ToInt32(autoRatio * MaxHp()));
  passRounds = autoInterval;
}

// The ratio is zeroed as it is read, so a second call asks for a heal of 0, which Heal ignores.
void BattleRole::Resurgence() { Heal(ToInt32(std::exchange(resurgenceHeal, 0.f) * MaxHp())); }

void BattleRole::SetShield(int points) {
  shield = std::max(points, 0);
  shield > 0 ? ShowOnStand(shieldEffect, "hudun") : shieldEffect.Hide();
}

void BattleRole::Giddy(int count) {
  isGiddy = true;
  // Stuns add up: 2 more on top of 1 left make 3. A count of 0 still costs a turn, since the flag
  // is set and EndGiddy clears it only after that turn.
  giddyCount += count;
  myHpItem->buffGroupItem->AddBuff(BuffIconType::xuanyun);
  PlayEffect("xuanyun", kStunStarsOffset);
}

void BattleRole::EndGiddy() {
  giddyCount = std::max(giddyCount - 1, 0);
  if (giddyCount > 0) return;
  myHpItem->buffGroupItem->CancalBuff(BuffIconType::xuanyun);
  isGiddy = false;
}

void BattleRole::AddMagicalPower(int power) {
  if (roleSkill) SetMagicalPower(std::min(magicalPower + power, kFullAnger));
}

void BattleRole::SetMagicalPower(int power) {
  magicalPower = power;
  myHpItem->UpdateAnger(static_cast<float>(power) / kFullAnger);
}

void BattleRole::UseMainSkill(Action finished) {
  GameTaskDataManager::AddGameTaskProgress(GameTaskType::UseRoleSkill, 1);
  // Emptied before the skill runs, because `finished` leads back to the check for full anger and
  // would use the skill again.
  SetMagicalPower(0);
  if (!roleSkill) return finished();
  roleSkill->Use(std::move(finished));
  AudioManager::Play("man_zxc1");
  PlayEffect("nlhuifu");
  if (auto* screen = UIManager::GetBase<UIBattlePopup>()) screen->AnnounceRoleSkill();
}

void BattleRole::AddFlutterText(const std::string& text, Color color) const {
  auto* screen = UIManager::GetBase<UIBattlePopup>();
  if (screen) screen->AddFlutterText(text, textPoint->WorldPosition(), color);
}

void BattleRole::AddFlutterText(const std::vector<AdditionPtr>& infos) const {
  std::string text;
  for (const AdditionPtr& info : infos) text += (text.empty() ? "" : "\n") + info->Describe();
  const bool isGain = std::ranges::all_of(infos, [](const AdditionPtr& info) { return info->ratio > 0; });
  AddFlutterText(text, isGain ? FlutterColor::kGain : FlutterColor::kLoss);
}

void BattleRole::PlayEffect(const std::string& key, Vec2 offset) const {
  const Vec2 mirror{Facing(), 1};
  // The x offset flips with the facing, so dust placed behind the player is behind the enemy too.
  // The position is taken now, as the effect may arrive after the fighter has moved on.
  const Vec2 position = GetNode().Position() + offset * mirror;
  ObjectPool::SpawnAsyn(key, GetNode().Parent(), [=](Node& effect) {
    effect.SetPosition(position);
    effect.SetScale(mirror);
  });
}

void BattleRole::ShowOnStand(PooledSlot& slot, const std::string& key) const {
  slot.Show(key, GetNode().Parent(), [](Node& effect) { effect.SetPosition({}); });
}

void BattleRole::ShowAura(const std::string& key) {
  aura.Show(key, shadow, [](Node& effect) { effect.SetPosition(kAuraOffset); });
}

}  // namespace qingya
