/*
 * Checks the damage rules and single attacks with numbers small enough to work out by hand. The
 * first tests call the formulas directly; the others set up fates, talents or stats, call Enter
 * and then deal out blows. Unless a test changes it, a plain blow takes 100 of 1000 hit points.
 */
#include "battle/ArenaTest.h"
#include "battle/screens/BattleRoleAnim.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"
#include "support/Talents.h"

namespace qingya {
namespace {

using Attacks = ArenaTest;
using enum BattleAffixType;

EnemyAnimType StateOf(const BattleRole& role) {
  return role.GetNode().GetComponentInChildren<BattleRoleAnim>()->State();
}

TEST_F(Attacks, EffectsAreRolledInOrderAgainstTheResistances) {
  BattleInfo both;
  both.crit = both.dodge = both.stun = both.fightBack = both.combo = 0.5f;
  both.critDefense = 0.2f;
  // Each group is one judgement, which stops at its first hit. Crit has a chance of 0.5 - 0.2 =
  // 0.3, so 0.2 hits and 0.4 misses, while the same 0.4 is enough for a dodge at 0.5. Five misses
  // give Null.
  Random::Script(
      {0.2f, /**/ 0.4f, 0.4f, /**/ 1, 1, 0, /**/ 1, 1, 1, 0, /**/ 1, 1, 1, 1, 0, /**/ 1, 1, 1, 1, 1});
  for (const BattleAffixType expected : {Crit, Dodge, Stun, FightBack, Combo, Null}) {
    EXPECT_EQ(JudgeBattleEffect(both, both).type, expected);
  }
}

TEST_F(Attacks, RestraintFollowsTheCycleOfTheElements) {
  EXPECT_FLOAT_EQ(GetRestrain({.jin = 80}, {.mu = 50, .huo = 30}, Side::Player), 0.04f);
  EXPECT_FLOAT_EQ(GetRestrain({.jin = 80, .tu = 80}, {.mu = 100, .huo = 30}, Side::Player), 0.14f);
  // Earth comes before water, which it overcomes; wood overcomes it.
  GiveFate(FateEffectType::TuDefense, -0.1f);
  EXPECT_FLOAT_EQ(GetRestrain({.shui = 60, .tu = 60}, {.mu = 40, .shui = 50}, Side::Enemy), -0.13f);
}

TEST_F(Attacks, ABlowBelowTheDefenceIsHarmlessEvenWithANegativeFactor) {
  BattleInfo target;
  target.defense = 120;
  target.harmDefense = -2;
  // The defence turns the blow into 100 - 120 = -20, and harmDefense is negative too. The result
  // must still be 0, neither healing nor damage made from two negatives.
  EXPECT_EQ(GetFinalDamage({.damage = 100}, target, Side::Player), 0);
}

TEST_F(Attacks, TheCritFateHelpsOnlyThePlayerAndADodgeGivesNoAnger) {
  GiveFate(FateEffectType::CritDamage, 0.5f);
  GiveRoleSkill(1, "1");
  Enter();
  Attack(*hero, {Crit});
  Attack(*foe, {Crit});
  Attack(*hero, {Dodge});
  Attack(*foe, {Dodge});
  // A crit doubles the 100, and the fate adds another half for the player: 1000 - 250 for the foe,
  // 1000 - 200 for the hero.
  EXPECT_EQ(foe->Hp(), 750);
  EXPECT_EQ(hero->Hp(), 800);
  // The two attacks that landed give the hero 16 and 9; the two dodged ones add nothing.
  EXPECT_EQ(hero->MagicalPower(), 16 + 9);
  EXPECT_EQ(foe->MagicalPower(), 0);
  EXPECT_EQ(foe->GetNode().Position().x, 0);
}

TEST_F(Attacks, ResistanceComesBeforeTheShield) {
  GiveTalents({{TalentEffectType::DamageResistanc, "0.5"}});
  Enter();
  hero->SetShield(50);
  // Half of 60 is resisted and the shield takes the other 30, which leaves 20 of 50. The negative
  // hit must not refill it. Of the 100, 50 remain after resistance and 30 after the shield.
  EXPECT_EQ(hero->Hit(60), 0);
  EXPECT_EQ(hero->Hit(-60), 0);
  EXPECT_EQ(hero->Shield(), 20);
  EXPECT_EQ(hero->Hit(100), 30);
  Step(3);
  EXPECT_FALSE(Player::Has("hudun")) << "a shield that broke before its effect had loaded";
}

TEST_F(Attacks, AnAdditionCountsOnceAndHalvesRoundToEven) {
  heroData.battleInfo.attack = 103;
  Enter();
  const AdditionPtr half = MakeAddition({AdditionType::Attack, 0.5f});
  hero->Addition(half);
  hero->Addition(half);
  // 103 * 1.5 = 154.5, which rounds to the even 154. Counted twice, the addition would give 206.
  EXPECT_EQ(hero->Stats().attack, 154);
  hero->CancelAddition(half);
  EXPECT_EQ(hero->Stats().attack, 103);
}

TEST_F(Attacks, LifestealHealsAndThornsThatKillEndTheAttack) {
  foeData.battleInfo.suck = 0.3f;
  heroData.battleInfo.suckDefense = 0.1f;
  Enter();
  foe->SetHp(50);
  hero->Addition(MakeAddition({AdditionType::BackDamage, 0.5f}));
  Attack(*foe);
  // The blow deals 100. Lifesteal returns 0.3 - 0.1 = 0.2 of it, so 20, and the thorns take 50,
  // which leaves 20. The next attack ends at 20 + 20 - 50, below zero.
  EXPECT_EQ(foe->Hp(), 50 + 20 - 50);
  Attack(*foe);
  EXPECT_TRUE(foe->IsDie());
}

TEST_F(Attacks, OnlyResurrectionRaisesTheDeadAndOnlyOnce) {
  GiveTalents({{TalentEffectType::Immortal, "0.1"}});
  Enter();
  hero->SetHp(0);
  Attack(*foe);
  EXPECT_EQ(StateOf(*hero), EnemyAnimType::die);
  hero->Resurgence();
  // The talent's 0.1 of 1000 hit points. The next blow of 100 kills again, and the second
  // Resurgence must do nothing.
  EXPECT_EQ(hero->Hp(), 100);
  EXPECT_EQ(StateOf(*hero), EnemyAnimType::idle);
  Attack(*foe);
  hero->Resurgence();
  EXPECT_TRUE(hero->IsDie());
}

TEST_F(Attacks, StunsAddUpUnderOneIcon) {
  Enter();
  Attack(*hero, {Stun, 1});
  Attack(*hero, {Stun, 1});
  // Two stuns of 1 need two ends; the icon is shared and goes with the last.
  foe->EndGiddy();
  EXPECT_TRUE(foe->IsGiddy());
  EXPECT_EQ(Player::FindAll("buffItem").size(), 1u);
  foe->EndGiddy();
  EXPECT_FALSE(foe->IsGiddy());
  EXPECT_FALSE(Player::Has("buffItem"));
}

TEST_F(Attacks, OnlyAnOrdinaryEnemyIsKilledOutright) {
  // A chance above 1 takes luck out of the test, so that isCanSeckill alone decides.
  GiveFate(FateEffectType::Seckill, 1.5f);
  for (const bool isOrdinary : {false, true}) {
    foeData.isCanSeckill = isOrdinary;
    Enter();
    Attack(*hero);
    EXPECT_EQ(foe->IsDie(), isOrdinary);
  }
}

TEST_F(Attacks, TalentsHealByThePeriodAndPayBackADodgeOnce) {
  GiveTalents({{TalentEffectType::RecoverHP, "3,0.1"}});
  Enter();
  hero->SetHp(1);
  EndBouts(8);
  // With a period of 3, eight bouts heal twice, after the third and the sixth, by 100 each: 1 +
  // 200.
  EXPECT_EQ(hero->Hp(), 201);

  GiveTalents({{TalentEffectType::DodgeUpgradeDamage, "0.5"}});
  Attack(*foe, {Dodge});
  Attack(*hero);
  Attack(*hero);
  // The dodge raises the hero's next attack to 200 * 1.5 = 300, which is 200 after defence. The
  // blow after it is back to 100.
  EXPECT_EQ(foe->Hp(), 1000 - 200 - 100);
}

TEST_F(Attacks, AFighterWithoutAFigureStillFights) {
  foeData.animName = "nobody";
  Enter();
  EXPECT_TRUE(TakeError("nobody"));
  Attack(*foe);
  EXPECT_EQ(hero->Hp(), 900);
}

TEST_F(Attacks, ABurstOfTextsAppearsOneAfterAnother) {
  Enter();
  for (const char* text : {"甲", "乙", "丙"}) hero->AddFlutterText(text, FlutterColor::kGain);
  // Looks at 0.1, 0.35 and 0.6 seconds, by which one, two and three texts have appeared. A change
  // to the interval between texts has to keep it within these gaps.
  Wait(0.1f);
  EXPECT_EQ(Player::FindAll("UIFlutterTestItem").size(), 1u);
  Wait(0.25f);
  EXPECT_TRUE(Player::Sees("乙"));
  EXPECT_FALSE(Player::Sees("丙"));
  Wait(0.25f);
  EXPECT_TRUE(Player::Sees("丙"));
  hero->AddFlutterText("丁", FlutterColor::kGain);
  EXPECT_FALSE(Player::Sees("丁")) << "it would cover the last one";
}

TEST_F(Attacks, ANoteKeepsItsDistanceFromTheSideOfTheScreen) {
  Enter();
  hero->AddFlutterText("暖玉功\n暴击伤害+11%\n吸血+11%", FlutterColor::kGain);
  Wait(0.4f);
  const std::vector<Node*> notes = Player::FindAll("UIFlutterTestItem");
  ASSERT_EQ(notes.size(), 1u);
  const Rect note = Player::Labels(*notes[0]).at(0)->GetNode().WorldRect();
  const Rect screen = Scene::Instance().Root().WorldRect();
  EXPECT_GE(note.min.x - screen.min.x, 23.5f);
  EXPECT_GT(note.Size().x, 150) << "the note was measured before it was placed";
}

}  // namespace
}  // namespace qingya
