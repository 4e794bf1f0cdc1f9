#include "battle/skills/RoleSkills.h"

#include "battle/BattleRole.h"
#include "framework/EventSystem.h"
#include "framework/FloatExtension.h"

namespace qingya {
namespace {

using FloatExtension::ToInt32;
using enum AdditionType;

// Strikes.

/// A strike at P1 times the attack.
class LingZhan : public RoleSkillBase {
 protected:
  void UseEffect() override { Strike(P1() - 1); }
};

/// After the strike, attack +P2 for P3 bouts.
class LieDiZhongJi : public LingZhan {
  void AfterStrike() override { Hold(*battleRole, {{Attack, P2()}}, P3()); }
};

/// After the strike, the enemy's attack -P2 for P3 bouts.
class PoSuiYiJi : public LingZhan {
  void AfterStrike() override { Hold(Enemy(), {{Attack, -P2()}}, P3()); }
};

/// After the strike, the enemy's defence -P2 for P3 bouts.
class ChuanTouDaJi : public LingZhan {
  void AfterStrike() override {
    Hold(Enemy(), {{Defense, -P2()}}, P3());
    Hint();
  }
};

/// The strike, and the share P2 of the anger bar after each of P3 bouts.
class ChengFengErQi : public LingZhan {
  void UseEffect() override {
    LingZhan::UseEffect();
    AddBout(P3());
  }
  void EachBout() override { battleRole->AddMagicalPower(ToInt32(P2() * BattleRole::kFullAnger)); }
};

/// A strike at P1 that stuns for P3 turns with the chance P2.
class LeiTingYiJi : public RoleSkillBase {
  void UseEffect() override {
    const BattlerAffixData stun{BattleAffixType::Stun, P3()};
    Strike(P1() - 1, RollChance() <= P2() ? stun : BattlerAffixData{});
  }
};

/// A strike at P1, and P3 more for every share P2 of its hit points that the enemy has lost, up to P4 times.
class HuiMieDaJi : public RoleSkillBase {
  void UseEffect() override {
    const float lostShare = 1 - static_cast<float>(Wounded().Hp()) / Wounded().MaxHp();
    Strike((P1() - 1) + P3() * CountSteps(lostShare, P2(), P4()));
  }
  virtual const BattleRole& Wounded() const { return Enemy(); }
};

/// The same by the owner's wounds.
class KuangNv : public HuiMieDaJi {
  const BattleRole& Wounded() const override { return *battleRole; }
};

// Changes that last some bouts.

/// Defence +P1 for P2 bouts.
class LingQiHuDun : public RoleSkillBase {
  void UseEffect() override {
    constexpr float kLingerSeconds = 0.25f;
    Hold(*battleRole, {{Defense, P1()}}, P2());
    Hint();
    FinishAfter(kLingerSeconds);
  }
};

/// The enemy's attack -P1 and defence -P2 for P3 bouts.
class ZhongDiaoDaJi : public RoleSkillBase {
  void UseEffect() override {
    Hold(Enemy(), {{Attack, -P1()}, {Defense, -P2()}}, P3());
    Hint();
    Finish();
  }
};

/// Attack +P1 for P2 bouts.
class KangFen : public RoleSkillBase {
  void UseEffect() override {
    Hold(*battleRole, {{Attack, P1()}}, P2());
    Hint();
    Finish();
  }
};

/// Attack +P1 for P3 bouts.
class LingQiLianZhan : public RoleSkillBase {
  void UseEffect() override {
    Hold(*battleRole, {{Attack, P1()}}, P3());
    Finish();
  }
};

/// Defence +P1 and thorns of P2 for P3 bouts.
class LingYou : public RoleSkillBase {
  void UseEffect() override {
    Hold(*battleRole, {{Defense, P1()}, {BackDamage, P2()}}, P3());
    Finish();
  }
};

/// A shield of the share P1 of the maximum hit points for P2 bouts.
class ZhenQiHuTi : public RoleSkillBase {
  void UseEffect() override {
    battleRole->SetShield(ToInt32(P1() * battleRole->MaxHp()));
    AddBout(P2());
    Finish();
  }
  void EndBoutAction() override { battleRole->SetShield(0); }
};

/// Crit +P1 and crit damage +P2 after each of the next P3 attacks; all of it is lost after P4 bouts.
class ChaoJingZhun : public RoleSkillBase {
  void UseEffect() override {
    EndBoutAction();  // A new use starts from nothing.
    Hold(*battleRole, {{Crit}, {CritDamage}}, P4());
    raisesLeft = ToInt32(P3());
    EventSystem::Register(Const::Event_PlayerAttackLater, Bind(this, &ChaoJingZhun::UpCrit));
    Finish();
  }
  void UpCrit() {
    if (raisesLeft-- <= 0) return;
    held[0]->ratio += P1();
    held[1]->ratio += P2();
    for (const AdditionPtr& info : held) battleRole->Addition(info);
    Hint();
  }
  void OnDelete() override {
    RoleSkillBase::OnDelete();
    EventSystem::Cancel(Const::Event_PlayerAttackLater, Bind(this, &ChaoJingZhun::UpCrit));
  }

  int raisesLeft = 0;
};

// Healing, in multiples of the attack.

/// P1 at once.
class BaoYuanShouYi : public RoleSkillBase {
  void UseEffect() override {
    HealByAttack(P1());
    Finish();
  }
};

/// P1 after each of P2 bouts.
class TiaoXi : public RoleSkillBase {
  void UseEffect() override {
    AddBout(P2());
    Finish();
  }
  void EachBout() override { HealByAttack(P1()); }
};

/// P1 at once, and P2 after each of P3 bouts.
class ShengShengBuXi : public RoleSkillBase {
  void UseEffect() override {
    constexpr float kLingerSeconds = 0.2f;
    HealByAttack(P1());
    AddBout(P3());
    FinishAfter(kLingerSeconds);
  }
  void EachBout() override { HealByAttack(P2()); }
};

}  // namespace

std::unique_ptr<RoleSkillBase> CreateRoleSkill(RoleSkillType type) {
  switch (type) {
    case RoleSkillType::LingZhan: return std::make_unique<LingZhan>();
    case RoleSkillType::LingQiHuDun: return std::make_unique<LingQiHuDun>();
    case RoleSkillType::TiaoXi: return std::make_unique<TiaoXi>();
    case RoleSkillType::ZhongDiaoDaJi: return std::make_unique<ZhongDiaoDaJi>();
    case RoleSkillType::KangFen: return std::make_unique<KangFen>();
    case RoleSkillType::LingQiLianZhan: return std::make_unique<LingQiLianZhan>();
    case RoleSkillType::LieDiZhongJi: return std::make_unique<LieDiZhongJi>();
    case RoleSkillType::LingYou: return std::make_unique<LingYou>();
    case RoleSkillType::BaoYuanShouYi: return std::make_unique<BaoYuanShouYi>();
    case RoleSkillType::ChengFengErQi: return std::make_unique<ChengFengErQi>();
    case RoleSkillType::ZhenQiHuTi: return std::make_unique<ZhenQiHuTi>();
    case RoleSkillType::PoSuiYiJi: return std::make_unique<PoSuiYiJi>();
    case RoleSkillType::HuiMieDaJi: return std::make_unique<HuiMieDaJi>();
    case RoleSkillType::ShengShengBuXi: return std::make_unique<ShengShengBuXi>();
    case RoleSkillType::LeiTingYiJi: return std::make_unique<LeiTingYiJi>();
    case RoleSkillType::ChuanTouDaJi: return std::make_unique<ChuanTouDaJi>();
    case RoleSkillType::KuangNv: return std::make_unique<KuangNv>();
    case RoleSkillType::ChaoJingZhun: return std::make_unique<ChaoJingZhun>();
    default: return nullptr;
  }
}

}  // namespace qingya
