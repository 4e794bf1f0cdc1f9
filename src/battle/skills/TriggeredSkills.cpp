#include "battle/skills/TriggeredSkills.h"

#include "battle/BattleRole.h"
#include "framework/FloatExtension.h"
#include "framework/TimerSystem.h"

namespace qingya {
namespace {

using FloatExtension::ToInt32;
using enum AdditionType;

// Changes that last some turns.

/// Attack +P1 for P2 turns.
class WuQiBaiKe : public CountdownSkill {
  void OnExecute() override { Sustain(battleRole, {Attack, P1()}, P2()); }
};

class FanJiJue : public WuQiBaiKe {};

/// With the chance P1, the enemy's attack -P2 for P3 of its turns.
class ZiHuangTui : public CountdownSkill {
  void OnExecute() override {
    if (RollChance() < P1()) Sustain(battleRole->Target(), {Attack, -P2()}, P3(), true);
  }
};

/// The enemy's defence -P1 for P2 of its turns.
class WenXinShou : public CountdownSkill {
  void OnExecute() override { Sustain(battleRole->Target(), {Defense, -P1()}, P2()); }
};

// Stacks that build up until they pay off.

/// Crit +P1 and crit damage +P2, up to P3 times, until a crit.
class CuiXinZhou : public StackingSkill {
 public:
  CuiXinZhou() : StackingSkill(SkillTriggerType::Crit) {}
  void OnExecute() override {
    if (battleRole->AttackAffix() == BattleAffixType::Crit) return;
    Stack({{Crit, P1()}, {CritDamage, P2()}}, ToInt32(P3()));
  }
  void Reset() override {
    Log::Info("取消暴击");
    StackingSkill::Reset();
  }
};

/// Stun +P1, up to P2 times but at least once, until a stun.
class FeiYanBu : public StackingSkill {
 public:
  FeiYanBu() : StackingSkill(SkillTriggerType::Stun) {}
  void OnExecute() override {
    if (battleRole->AttackAffix() == BattleAffixType::Stun) return;
    Stack({{Stun, P1()}}, std::max(ToInt32(P2()), 1));
  }
  void Reset() override {
    Log::Info("击晕");
    StackingSkill::Reset();
  }
};

/// Dodge +P1, up to P2 times, until a dodge.
class FuYouJue : public StackingSkill {
 public:
  FuYouJue() : StackingSkill(SkillTriggerType::Dodge) {}
  void OnExecute() override { Stack({{Dodge, P1()}}, P2()); }
};

/// Attack +P1, up to P2 times, until the end of an attack that is no combo. The first blow of a combo is
/// such an attack, so a row that fires on combos never gets beyond one stack.
class JinGangJin : public StackingSkill {
 public:
  JinGangJin() : StackingSkill(SkillTriggerType::Attack) {}
  void OnExecute() override { Stack({{Attack, P1()}}, P2()); }
  void Reset() override {
    if (battleRole->AttackAffix() != BattleAffixType::Combo) StackingSkill::Reset();
  }
};

// Stacks that last the battle.

/// With the chance P1, attack +P2 and defence -P3, up to P4 times.
class ShouXinJue : public StackingSkill {
  void OnExecute() override {
    if (RollChance() < P1()) Stack({{Attack, P2()}, {Defense, -P3()}}, ToInt32(P4()));
  }
};

/// Attack +P1 and healing +P2, up to P3 times.
class WanYangZhou : public StackingSkill {
  void OnExecute() override { Stack({{Attack, P1()}, {Heal, P2()}}, ToInt32(P3())); }
};

/// Counter +P1, up to P2 times.
class PanLongBian : public StackingSkill {
  void OnExecute() override { Stack({{FightBack, P1()}}, ToInt32(P2())); }
};

// Gains that follow the hit points.

/// Crit +P2 for every share P1 of the hit points lost, up to P3 times.
class YuWuShu : public SkillBase {
  void OnExecute() override {
    const float lostShare = static_cast<float>(battleRole->MaxHp() - battleRole->Hp()) / battleRole->MaxHp();
    info->ratio = CountSteps(lostShare, P1(), P3()) * P2();
    battleRole->Addition(info);
  }

  AdditionPtr info = MakeAddition({Crit});
};

/// Lifesteal +P1 while the enemy has more hit points.
class ZhengGangHuBi : public SkillBase {
  void OnExecute() override {
    info->ratio = P1();
    const bool isBehind = battleRole->Hp() < battleRole->Opponent().Hp();
    isBehind ? battleRole->Addition(info) : battleRole->CancelAddition(info);
  }

  AdditionPtr info = MakeAddition({Suck});
};

// Deeds.

/// An extra strike at P1 times the attack.
class TianYingBao : public SkillBase {
 protected:
  void OnExecute() override {
    constexpr float kDelaySeconds = 0.1f;
    After(kDelaySeconds, Bind(this, [this] { battleRole->ExtraStrike(P1()); }));
  }
};

class FenXueJue : public TianYingBao {};

/// The same, on a stunned target only.
class QiShaJue : public TianYingBao {
  void OnExecute() override {
    if (battleRole->Target() && battleRole->Target()->IsGiddy()) TianYingBao::OnExecute();
  }
};

/// With the chance P1, stuns the enemy for P2 turns.
class NingXueShu : public SkillBase {
  void OnExecute() override {
    if (RollChance() <= P1()) battleRole->Opponent().Giddy(ToInt32(P2()));
  }
};

/// Heals the share P1 of the last blow, and fills the share P2 of the anger bar.
class WuGouJue : public SkillBase {
  void OnExecute() override {
    battleRole->Heal(ToInt32(P1() * battleRole->AttackDamage()));
    battleRole->AddMagicalPower(ToInt32(P2() * BattleRole::kFullAnger));
  }
};

}  // namespace

std::unique_ptr<SkillBase> CreateSkill(SkillType type) {
  switch (type) {
    case SkillType::WuQiBaiKe: return std::make_unique<WuQiBaiKe>();
    case SkillType::FeiYanBu: return std::make_unique<FeiYanBu>();
    case SkillType::TianYingBao: return std::make_unique<TianYingBao>();
    case SkillType::ZiHuangTui: return std::make_unique<ZiHuangTui>();
    case SkillType::FuYouJue: return std::make_unique<FuYouJue>();
    case SkillType::FanJiJue: return std::make_unique<FanJiJue>();
    case SkillType::YuWuShu: return std::make_unique<YuWuShu>();
    case SkillType::WenXinShou: return std::make_unique<WenXinShou>();
    case SkillType::JinGangJin: return std::make_unique<JinGangJin>();
    case SkillType::ZhengGangHuBi: return std::make_unique<ZhengGangHuBi>();
    case SkillType::NingXueShu: return std::make_unique<NingXueShu>();
    case SkillType::FenXueJue: return std::make_unique<FenXueJue>();
    case SkillType::CuiXinZhou: return std::make_unique<CuiXinZhou>();
    case SkillType::QiShaJue: return std::make_unique<QiShaJue>();
    case SkillType::WuGouJue: return std::make_unique<WuGouJue>();
    case SkillType::ShouXinJue: return std::make_unique<ShouXinJue>();
    case SkillType::WanYangZhou: return std::make_unique<WanYangZhou>();
    case SkillType::PanLongBian: return std::make_unique<PanLongBian>();
    default: return nullptr;
  }
}

}  // namespace qingya
