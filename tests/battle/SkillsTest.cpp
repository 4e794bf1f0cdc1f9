/*
 * Fights small battles in the arena to pin down what skills do to hit points and stats. A skill is
 * given first, then the battle is entered, and then blows, broadcast triggers or ended bouts drive
 * it. The expected numbers rest on the arena's fighters: both have 1000 hit points, 200 attack and
 * 100 defence, so a plain blow takes 200 - 100 = 100. Triggered skills answer events, while role
 * skills are used directly and run out by bouts.
 */
#include "battle/ArenaTest.h"
#include "battle/skills/RoleSkills.h"
#include "battle/skills/TriggeredSkills.h"

namespace qingya {
namespace {

using Trigger = SkillTriggerType;

class TriggeredSkills : public ArenaTest {
 protected:
  // Starts a new battle with the one skill under test, so cases in a loop begin again with full
  // hit points and unchanged stats.
  void EnterWith(SkillType type, Trigger trigger, const std::string& params) {
    GiveSkill(static_cast<int>(type), trigger, params);
    Enter();
  }
};

TEST_F(TriggeredSkills, StacksStopAtTheirLimitAndStartAnewAfterTheirReset) {
  const struct {
    SkillType type;
    const char* params;
    // A pointer to member lets one loop read a different stat for each case.
    float EffectiveStats::*stat;
    // Left empty for skills whose stacks have no resetting trigger in this test.
    std::optional<Trigger> reset;
  } cases[] = {
      {SkillType::CuiXinZhou, "0.25,0.5,2", &EffectiveStats::crit, Trigger::Crit},
      {SkillType::FeiYanBu, "0.25,2", &EffectiveStats::stun, Trigger::Stun},
      {SkillType::FuYouJue, "0.25,2", &EffectiveStats::dodge, Trigger::Dodge},
      {SkillType::PanLongBian, "0.25,2", &EffectiveStats::fightBack, {}},
      {SkillType::WanYangZhou, "0.1,0.25,2", &EffectiveStats::heal, {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.type));
    EnterWith(each.type, Trigger::Hit, each.params);
    // base is read once, when the lambda is created, so gain() measures the change since the
    // battle began. Amounts such as 0.25 and 0.5 are exact in binary, which is why plain equality
    // works.
    const auto gain = [&, base = hero->Stats().*each.stat] { return hero->Stats().*each.stat - base; };
    Broadcast(Trigger::Hit, *foe);
    EXPECT_EQ(gain(), 0);
    // Three hits against a limit of 2 stacks: the gain stays at 2 * 0.25 = 0.5. The foe's hit
    // before this added nothing, as the skill listens to its holder here.
    for (int i = 0; i < 3; ++i) Broadcast(Trigger::Hit, *hero);
    EXPECT_EQ(gain(), 0.5f);
    if (!each.reset) continue;
    Broadcast(*each.reset, *foe);
    EXPECT_EQ(gain(), 0.5f);
    Broadcast(*each.reset, *hero);
    EXPECT_EQ(gain(), 0);
    // A single hit after the reset gives one stack again, which shows that the count was cleared
    // along with the stat.
    Broadcast(Trigger::Hit, *hero);
    EXPECT_EQ(gain(), 0.25f);
  }
}

TEST_F(TriggeredSkills, JinGangJinOutlastsCombosOnly) {
  EnterWith(SkillType::JinGangJin, Trigger::Combo, "0.5,3");
  // The combo blow raises attack by half, 200 * 1.5 = 300, and the next blow without a combo drops
  // it.
  Attack(*hero, {BattleAffixType::Combo});
  EXPECT_EQ(hero->Stats().attack, 300);
  Attack(*hero);
  EXPECT_EQ(hero->Stats().attack, 200);
}

TEST_F(TriggeredSkills, ACountdownRunsOnItsHoldersTurnsAndRestartsWithoutStacking) {
  const struct {
    SkillType type;
    const char* params;
    // Picks whose stats change and whose turns count down: the foe for skills that weaken, the
    // hero for skills that strengthen.
    bool isOnFoe;
    int attack, defense;
  } cases[] = {
      {SkillType::WuQiBaiKe, "0.5,2", false, 300, 100},
      {SkillType::FanJiJue, "0.5,2", false, 300, 100},
      {SkillType::WenXinShou, "0.5,2", true, 200, 50},
      {SkillType::ZiHuangTui, "1.1,0.5,2", true, 100, 100},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.type));
    EnterWith(each.type, Trigger::Harm, each.params);
    BattleRole& holder = each.isOnFoe ? *foe : *hero;
    const auto stats = [&] { return std::pair(holder.Stats().attack, holder.Stats().defense); };
    // The second firing must neither stack, which would give 400 attack instead of 300, nor keep
    // the old count, which would run out on the holder's next turn.
    for (int firing = 0; firing < 2; ++firing) {
      Attack(*hero);
      // The holder starts two turns, as many as the skill lasts, and the effect still stands. The
      // opponent's turn in between must not count.
      for (BattleRole* role : {&holder, &holder.Opponent(), &holder}) Broadcast(Trigger::TurnStart, *role);
      EXPECT_EQ(stats(), std::pair(each.attack, each.defense));
    }
    // The third turn start since the last firing is the one that removes the effect.
    Broadcast(Trigger::TurnStart, holder);
    EXPECT_EQ(stats(), std::pair(200, 100));
  }
}

TEST_F(TriggeredSkills, AfterOneBlow) {
  // A strike with factor f takes 200 * f - 100. TianYingBao's critical blow takes 200 and its
  // extra strike 200 * 1.5 - 100 = 200, leaving 600. WuGouJue heals 0.3 of the 100 dealt, so 500
  // becomes 530. QiShaJue strikes again only when the blow stuns. For ShouXinJue the first number
  // is a chance: 1.1 is certain, 0 never happens.
  const struct {
    SkillType type;
    const char* params;
    BattleAffixType effect;
    int foeHp, heroHp, heroAttack;
    bool isFoeStunned;
  } cases[] = {
      {SkillType::TianYingBao, "1.5", BattleAffixType::Crit, 600, 500, 200, false},
      {SkillType::FenXueJue, "1", BattleAffixType::Null, 800, 500, 200, false},
      {SkillType::QiShaJue, "1", BattleAffixType::Null, 900, 500, 200, false},
      {SkillType::QiShaJue, "1", BattleAffixType::Stun, 800, 500, 200, true},
      {SkillType::NingXueShu, "1,1", BattleAffixType::Null, 900, 500, 200, true},
      {SkillType::WuGouJue, "0.3,0.1", BattleAffixType::Null, 900, 530, 200, false},
      {SkillType::ShouXinJue, "1.1,0.1,0.1,2", BattleAffixType::Null, 900, 500, 220, false},
      {SkillType::ShouXinJue, "0,0.1,0.1,2", BattleAffixType::Null, 900, 500, 200, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.type));
    EnterWith(each.type, Trigger::Harm, each.params);
    // Halved so that healing has room to show below the maximum.
    hero->SetHp(500);
    Attack(*hero, {each.effect, 1});
    EXPECT_EQ(foe->Hp(), each.foeHp);
    EXPECT_EQ(hero->Hp(), each.heroHp);
    EXPECT_EQ(hero->Stats().attack, each.heroAttack);
    EXPECT_EQ(foe->IsGiddy(), each.isFoeStunned);
  }
}

TEST_F(TriggeredSkills, SomeGainsFollowTheHitPoints) {
  const struct {
    SkillType type;
    const char* params;
    // At 500 of 1000, half the hit points are lost: 0.5 / 0.25 = 2 steps of 0.05 give 0.1, and a
    // limit of 1 step leaves 0.05. A step size of 0 must yield no gain rather than a division by
    // zero.
    float atHalf;
  } cases[] = {{SkillType::YuWuShu, "0.25,0.05,5", 0.1f},
               {SkillType::YuWuShu, "0.25,0.05,1", 0.05f},
               {SkillType::YuWuShu, "0,0.05,5", 0},
               {SkillType::ZhengGangHuBi, "0.2", 0.2f}};
  for (const auto& each : cases) {
    EnterWith(each.type, Trigger::Hp, each.params);
    hero->SetHp(500);
    // The two skills raise different stats, so the sum serves both without another column in the
    // table.
    EXPECT_FLOAT_EQ(hero->Stats().crit + hero->Stats().suck, each.atHalf) << each.params;
    hero->SetHp(1000);
    EXPECT_EQ(hero->Stats().crit + hero->Stats().suck, 0) << each.params;
  }
}

TEST_F(TriggeredSkills, OneThatNeedsATargetDoesNothingOutsideAnAttack) {
  for (const SkillType type : {SkillType::WenXinShou, SkillType::TianYingBao, SkillType::QiShaJue}) {
    EnterWith(type, Trigger::Hit, "0.9,2");
    // The foe strikes, so the hero's skill hears a hit without having a target of its own. An
    // extra strike would cost the foe hit points, and a weakening would lower its defence.
    Attack(*foe);
    EXPECT_EQ(foe->Hp(), 1000);
    EXPECT_EQ(foe->Stats().defense, 100);
  }
}

TEST_F(TriggeredSkills, AHealOnEveryChangeOfHitPointsDoesNotSetItselfOff) {
  heroData.battleInfo.suck = 0.1f;
  EnterWith(SkillType::WuGouJue, Trigger::Hp, "0.5");
  hero->SetHp(500);
  Attack(*hero);
  // The blow deals 100: suck returns 10, that change sets off the skill, and the skill returns 50.
  // If its own healing set it off again, the total would pass 560.
  EXPECT_EQ(hero->Hp(), 500 + 10 + 50);
}

class RoleSkills : public ArenaTest {
 protected:
  /// The player's hit points, attack, defence, shield and anger; the enemy's hit points, attack and defence.
  using State = std::array<int, 8>;

  // The order must match State and the rows below, since the values are compared by position.
  State Now() {
    return {hero->Hp(), hero->Stats().attack, hero->Stats().defense, hero->Shield(), hero->MagicalPower(),
            foe->Hp(),  foe->Stats().attack,  foe->Stats().defense};
  }
  void EnterWith(RoleSkillType type, const std::string& params) {
    GiveRoleSkill(static_cast<int>(type), params);
    Enter();
  }
};

TEST_F(RoleSkills, EachActsAndRunsOutAfterItsBouts) {
  using enum RoleSkillType;
  // Blows follow 200 * factor - 100 and leave 16 anger; heals are a share of attack, the shield a
  // share of the 1000 hit points. HuiMieDaJi adds 0.1 to its factor for each 0.2 the foe has lost:
  // one step, 200 * 1.1 - 100 = 120. KuangNv counts the hero's loss, 0.6 / 0.2 = 3 steps, limited
  // to 2: 200 * 1.2 - 100 = 140.
  const struct {
    RoleSkillType type;
    const char* params;
    State afterUse, afterTwoBouts;
  } cases[] = {
      {LingZhan, "1.5", {400, 200, 100, 0, 16, 600, 200, 100}, {400, 200, 100, 0, 16, 600, 200, 100}},
      {LingQiHuDun, "0.5,2", {400, 200, 150, 0, 0, 800, 200, 100}, {400, 200, 100, 0, 0, 800, 200, 100}},
      {TiaoXi, "0.5,2", {400, 200, 100, 0, 0, 800, 200, 100}, {600, 200, 100, 0, 0, 800, 200, 100}},
      {ZhongDiaoDaJi, "0.1,0.2,2", {400, 200, 100, 0, 0, 800, 180, 80}, {400, 200, 100, 0, 0, 800, 200, 100}},
      {KangFen, "0.5,2", {400, 300, 100, 0, 0, 800, 200, 100}, {400, 200, 100, 0, 0, 800, 200, 100}},
      {LingQiLianZhan, "0.5,9,2", {400, 300, 100, 0, 0, 800, 200, 100}, {400, 200, 100, 0, 0, 800, 200, 100}},
      {LieDiZhongJi,
       "1.5,0.1,2",
       {400, 220, 100, 0, 16, 600, 200, 100},
       {400, 200, 100, 0, 16, 600, 200, 100}},
      {LingYou, "0.5,0.1,2", {400, 200, 150, 0, 0, 800, 200, 100}, {400, 200, 100, 0, 0, 800, 200, 100}},
      {BaoYuanShouYi, "1", {600, 200, 100, 0, 0, 800, 200, 100}, {600, 200, 100, 0, 0, 800, 200, 100}},
      {ChengFengErQi,
       "1,0.1,2",
       {400, 200, 100, 0, 16, 700, 200, 100},
       {400, 200, 100, 0, 36, 700, 200, 100}},
      {ZhenQiHuTi, "0.3,2", {400, 200, 100, 300, 0, 800, 200, 100}, {400, 200, 100, 0, 0, 800, 200, 100}},
      {PoSuiYiJi, "1,0.5,2", {400, 200, 100, 0, 16, 700, 100, 100}, {400, 200, 100, 0, 16, 700, 200, 100}},
      {HuiMieDaJi,
       "1,0.2,0.1,5",
       {400, 200, 100, 0, 16, 680, 200, 100},
       {400, 200, 100, 0, 16, 680, 200, 100}},
      {ShengShengBuXi, "1,0.1,2", {600, 200, 100, 0, 0, 800, 200, 100}, {640, 200, 100, 0, 0, 800, 200, 100}},
      {ChuanTouDaJi, "1,0.5,2", {400, 200, 100, 0, 16, 700, 200, 50}, {400, 200, 100, 0, 16, 700, 200, 100}},
      {KuangNv, "1,0.2,0.1,2", {400, 200, 100, 0, 16, 660, 200, 100}, {400, 200, 100, 0, 16, 660, 200, 100}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.type));
    EnterWith(each.type, each.params);
    // Both start below full, so heals are visible and the skills that count lost hit points have
    // something to count.
    hero->SetHp(400);
    foe->SetHp(800);
    UseRoleSkill();
    EXPECT_EQ(Now(), each.afterUse);
    EndBouts(2);
    EXPECT_EQ(Now(), each.afterTwoBouts);
    // One bout more must change nothing: heals over time have stopped and removed bonuses are not
    // taken off twice.
    EndBouts(1);
    EXPECT_EQ(Now(), each.afterTwoBouts);
  }
}

TEST_F(RoleSkills, ASecondUseRestartsTheCountAndLeavesNothingBehind) {
  EnterWith(RoleSkillType::LieDiZhongJi, "1,0.1,2");
  // Each use lasts two bouts and is followed by one. The second use has to replace the first, as
  // stacking would show 240.
  for (int use = 0; use < 2; ++use) {
    UseRoleSkill();
    EndBouts(1);
    EXPECT_EQ(hero->Stats().attack, 220);
  }
  // Two bouts after the second use the attack is back at 200, so no part of the first bonus
  // remains.
  EndBouts(1);
  EXPECT_EQ(hero->Stats().attack, 200);
}

TEST_F(RoleSkills, AUseFromTheEndOfAnotherFinishesToo) {
  EnterWith(RoleSkillType::LeiTingYiJi, "1,1,2");
  bool isFinished = false;
  // The second use begins inside the first one's end callback, so the first must be ready for
  // another use before it calls back. Both callbacks capture by reference, and the wait below
  // keeps isFinished alive until they have run.
  hero->UseMainSkill([&] { hero->UseMainSkill([&] { isFinished = true; }); });
  EXPECT_TRUE(WaitUntil([&] { return isFinished; }));
  EXPECT_TRUE(foe->IsGiddy());
}

TEST_F(RoleSkills, ChaoJingZhunGrowsWithTheNextAttacksOnly) {
  EnterWith(RoleSkillType::ChaoJingZhun, "0.25,0.5,2,1");
  UseRoleSkill();
  // Three attacks against a limit of 2: crit gains 2 * 0.25 = 0.5, and crit damage rises by 2 *
  // 0.5, from 2 to 3.
  for (int i = 0; i < 3; ++i) Attack(*hero);
  EXPECT_EQ(hero->Stats().crit, 0.5f);
  EXPECT_EQ(hero->Stats().critDamage, 3);
  // A new use drops the earlier stacks, so one attack shows 0.25 and not 0.75.
  UseRoleSkill();
  Attack(*hero);
  EXPECT_EQ(hero->Stats().crit, 0.25f);
  // The last parameter allows one bout; after it, attacks add nothing.
  EndBouts(1);
  Attack(*hero);
  EXPECT_EQ(hero->Stats().crit, 0);
}

}  // namespace
}  // namespace qingya
