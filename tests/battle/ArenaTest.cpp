/*
 * Builds a controlled duel on the real battle screen. The constructor sets equal stats for both
 * fighters, the Give helpers replace a table with a single row and equip its ID, and Enter hands
 * everything to the two roles. Tests therefore change fighter data and skills before Enter, and
 * afterwards trigger single attacks or events by hand.
 */
#include "battle/ArenaTest.h"

#include "battle/BattleManager.h"
#include "battle/SkillManager.h"
#include "battle/screens/HpItem.h"
#include "battle/screens/UIBattlePopup.h"
#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "support/FixtureTables.h"

namespace qingya {

ArenaTest::ArenaTest() {
  SetUpScreens();
  BattleInfo stats;
  stats.hp = 1000;
  // An attack of 200 against a defence of 100 leaves the 100 a blow on which the tests' sums rest.
  stats.attack = 200;
  stats.defense = 100;
  const SpiritRootData neutral{.jin = 60, .mu = 50, .huo = 30};
  heroData = {.battleInfo = stats, .spiritRootData = neutral, .animName = "playerRole"};
  foeData = {.battleInfo = stats, .spiritRootData = neutral, .attackScope = 1.5f, .animName = "mon_wolf"};
}

// The text of params is pasted in as the last columns, so "0.5,2" fills Param1 and Param2.
void ArenaTest::GiveSkill(int effectType, SkillTriggerType trigger, const std::string& params) {
  FixtureTables::Install(
      "skill_mj", fmt::format("ID,Name,EffectType,TriggerType,TriggerObject,Param1,Param2,Param3,Param4\n"
                              "1,功法,{},{},1,{}",
                              effectType, static_cast<int>(trigger), params));
  ExperienceGameDataManager::Data().skillList = {1};
}

void ArenaTest::GiveRoleSkill(int effectType, const std::string& params) {
  FixtureTables::Install(
      "role_skill",
      fmt::format("ID,SkillName,EffectType,Param1,Param2,Param3,Param4\n1,神通,{},{}", effectType, params));
  GameDataManager::SetMainSkill(1);
}

void ArenaTest::GiveFate(FateEffectType type, float value) {
  FixtureTables::Install("fate", fmt::format("ID,EffectType,Param0\n1,{},{}", static_cast<int>(type), value));
  FateDataManager::SetFateID({1});
}

void ArenaTest::Enter() {
  // Ends a battle left from an earlier Enter in the same test before a new screen opens.
  if (const auto last = BattleManager::Existing()) last->BattleEnd();
  Open<UIBattlePopup>();
  hero = BattleManager::Existing()->player;
  foe = BattleManager::Existing()->enemy;
  // Both roles are fetched before either is initialised, since each needs the other as its
  // opponent.
  foe->InitData(foeData, *Player::Find("enemyHpItem").GetComponent<HpItem>(), *hero, {});
  hero->InitData(heroData, *Player::Find("playerHpItem").GetComponent<HpItem>(), *foe, {});
  Step(2);
}

void ArenaTest::Attack(BattleRole& attacker, BattlerAffixData effect) {
  int endings = 0;
  attacker.Attack(
      attacker.Opponent(), [&] { ++endings; }, effect);
  Wait(1.5f);
  // Catches an end callback that never comes as well as one that comes twice. A failed ASSERT
  // leaves this helper only, and the test goes on.
  ASSERT_EQ(endings, 1);
}

void ArenaTest::UseRoleSkill() {
  int endings = 0;
  hero->UseMainSkill([&] { ++endings; });
  Wait(1.5f);
  ASSERT_EQ(endings, 1);
}

void ArenaTest::Broadcast(SkillTriggerType type, const BattleRole& role) {
  SkillManager::Instance().Broadcast(type, &role);
}

void ArenaTest::EndBouts(int count) {
  for (int i = 0; i < count; ++i) EventSystem::Broadcast(Const::Event_EndBout);
}

}  // namespace qingya
