/*
 * Plays whole battles, from opening the screen to whatever follows them: spoils, a talisman, a
 * revive, death or the defeat of an expedition. The fixture starts a life at a fixed level, and
 * its helpers swap the enemy table to make the outcome certain before Fight or FightInRealm opens
 * the screen. The tests then wait for a popup or a decided battle and check the records it leaves.
 * Battles end asynchronously, so many checks follow a wait, in part to catch callbacks that come
 * late.
 */
#include "battle/BattleAward.h"
#include "battle/BattleManager.h"
#include "battle/BattleRole.h"
#include "battle/SkillManager.h"
#include "battle/screens/UIBattlePopup.h"
#include "battle/screens/UIRevive.h"
#include "battle/screens/UISettlementPopup.h"
#include "battle/skills/RoleSkills.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/TalentData.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/RandomExtension.h"
#include "life/GameItemManager.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "life/screens/UIGame.h"
#include "realm/screens/UIExperienceFail.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"
#include "support/Talents.h"

namespace qingya {
namespace {

using RandomExtension::PickOne;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kLevel = 5;
constexpr int kRealm = 2;
// Written into the enemy row by MakeEnemies, and the key under which the kill count is read.
constexpr int kMonStage = 7;

class Battle : public GameTest {
 protected:
  Battle() {
    services.InstallStarted();
    SetUpScreens();
    StartLife(kLevel, 20);
  }

  // Replaces the whole sheet by one row with the life's level as its ID, so it has to come before
  // the fight.
  static void MakeEnemies(int attack, int hp) {
    FixtureTables::Install("F_monster_s", fmt::format("ID,MonStage,Attack,HP,Speed\n{},{},{},{},1", kLevel,
                                                      kMonStage, attack, hp));
  }
  static void MakeEnemiesFeeble() { MakeEnemies(1, 10); }
  static void MakeEnemiesDeadly() { MakeEnemies(1000000, 1000000); }

  static const F_Level_mj_Info& RealmLevel() {
    return *StaticData::GetInfoWhere<F_Level_mj_Info>([](const auto& row) { return row.MonStage == kRealm; });
  }
  void Fight(const std::string& target = "dx") {
    Open<UIBattlePopup>([&](UIBattlePopup& screen) { screen.Init(target); });
  }
  // The maximum comes from the role's own stats, and hp is what the expedition has left on entry,
  // which may be 0.
  void FightInRealm(const std::string& target, int hp) {
    ExperienceGameDataManager::SetID(RealmLevel().MJID);
    ExperienceGameDataManager::SetMaxHp(GameDataManager::GetRoleBattleInfo().hp);
    ExperienceGameDataManager::SetHP(hp);
    Open<UIBattlePopup>([&](UIBattlePopup& screen) { screen.Init(RealmLevel(), target); });
  }
  static void GiveTalisman() {
    GameDataManager::AddGameItem(MakeGameItem({.id = 1, .type = GameItemType::Prop, .count = 1}));
  }
  // Empties the knapsack and then fills each skill slot with a random skill up to kRealm and three
  // gear slots with gear of exactly kRealm. The picks are random, so a test that needs the same
  // loadout again has to seed first.
  static void DrawLoadout(RoleSkillType roleSkill = RoleSkillType::KangFen) {
    GameDataManager::Data().knapsackData = {};
    for (int slot = 0; slot < static_cast<int>(SkillPartType::Count); ++slot) {
      const auto rows = StaticData::GetInfoListWhere<skill_Info>(
          [=](const auto& row) { return row.type == slot && row.Level <= kRealm; });
      GameDataManager::EquipSkill(GameItemManager::ToGameItemData(*PickOne(rows)));
    }
    for (const EquipType slot : {EquipType::Weapon, EquipType::MagicCircle, EquipType::Ornament}) {
      const auto rows = StaticData::GetInfoListWhere<equip_Info>(
          [=](const auto& row) { return row.Type == static_cast<int>(slot) && row.Level == kRealm; });
      GameDataManager::Equip(GameItemManager::ToGameItemData(*PickOne(rows), 3, {}));
    }
    const auto arts = StaticData::GetInfoListWhere<role_skill_Info>(
        [=](const auto& row) { return row.EffectType == static_cast<int>(roleSkill); });
    GameDataManager::SetMainSkill(PickOne(arts)->ID);
  }

  static BattleManager& Manager() { return *BattleManager::Existing(); }
  static bool IsClosed() { return !UIManager::GetBase<UIBattlePopup>(); }

  FakeServices services;
};

TEST_F(Battle, TheEnemyIsScaledByItsLevelAndItsOwnFactors) {
  FixtureTables::Install("F_monster_s", "ID,Attack,HP,Defense,Speed,Crt1\n5,100,1000,50,10,0.25");
  const std::string monsters =
      "ID,Stage,Attack,HP,Defense,Speed,Crt1,Element,ElementT\n"
      "rat,0,1,1,1,1,1,1,2\nogre,1,1.5,2,0.5,0.25,2,1,2";
  // The same monsters go into the ordinary and the expedition sheet.
  FixtureTables::Install("F_monster_y", monsters);
  FixtureTables::Install("F_monster_y_mj", monsters);
  F_Level_mj_Info row;
  row.Enemy = row.JEnemy = row.Boss = {"rat"};
  row.Attack1 = row.HP1 = 1;
  row.Attack2 = row.HP2 = 2;
  row.Attack3 = row.HP3 = 3;
  row.Crt1 = 0.125f;
  const BattleInfoData level(row);

  const BattleEnemy ogre = DrawEnemy(level, "ogre").value();
  // The ogre is of stage 1 and so takes the level's second factors. Attack is 100 * 2 * 1.5 = 300,
  // hit points 1000 * 2 * 2 = 4000, defence 50 * 0.5 = 25, and speed 10 * 0.25 = 2.5 becomes 2.
  EXPECT_EQ(
      std::tuple(ogre.difficulty, ogre.stats.attack, ogre.stats.hp, ogre.stats.defense, ogre.stats.speed),
      std::tuple(1, 300, 4000, 25, 2));
  // The monster's factor multiplies, and the level's crit is added: 0.25 * 2 + 0.125.
  EXPECT_EQ(ogre.stats.crit, 0.625f);
  // The three short names pick the level's three enemy lists; a name in no table falls back to the
  // first.
  for (const auto& [target, hp] : {std::pair("dx", 1000), {"jx", 2000}, {"bx", 3000}, {"unknown", 1000}}) {
    EXPECT_EQ(DrawEnemy(level, target)->stats.hp, hp) << target;
  }
}

TEST_F(Battle, AnExpeditionsBuffsRaiseThePlayer) {
  const BattleInfo plain = GameDataManager::GetRoleBattleInfo();
  ExperienceGameDataManager::SetMaxHp(777);
  ExperienceGameDataManager::AddBuff(ExperienceBuff::Attack, 1);
  ExperienceGameDataManager::AddBuff(ExperienceBuff::FightBackDefense, 0.5f);
  const BattleInfo raised = GetExpeditionBattleInfo();
  // Attack grows by the buff as a share, so 1 doubles it, while fight-back defence takes its 0.5
  // as a plain sum. The hit points are the expedition's maximum, not the role's.
  EXPECT_EQ(raised.attack, 2 * plain.attack);
  EXPECT_EQ(raised.fightBackDefense, plain.fightBackDefense + 0.5f);
  EXPECT_EQ(raised.hp, 777);
}

TEST_F(Battle, AWinPaysAndCountsAndLeavesTheExpeditionAlone) {
  MakeEnemiesFeeble();
  // Equal bounds fix the pay at 50, and the 1.1 makes sure of the item whose card opens once the
  // spoils are closed.
  FixtureTables::Install("win", "ID,GoldMin,GoldMax,Probability1,Probability2,Probability9\n2,50,50,1.1,1,1");
  ExperienceGameDataManager::SetMaxHp(100);
  ExperienceGameDataManager::SetHP(42);
  Open<UIGame>();
  const int stones = GameDataManager::Data().fairyStone;
  Fight();
  player.Tap("speedUp");
  EXPECT_EQ(Time::Scale(), 2);

  ASSERT_TRUE(WaitFor<UISettlementPopup>());
  Wait(1.5f);
  Shot("UISettlementPopup");
  EXPECT_TRUE(IsClosed());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(GameDataManager::Data().fairyStone, stones + 50);
  EXPECT_EQ(HistoryDataManager::GetKillCount(kMonStage), 1);
  // An ordinary battle must not write its hit points into the expedition's record.
  EXPECT_EQ(ExperienceGameDataManager::Data().hp, 42);
  player.Tap("UISettlementPopup/close");
  EXPECT_TRUE(WaitFor<UIEquipInfoPopup>());

  Fight();
  EXPECT_EQ(Time::Scale(), 2) << "the speed is remembered";
}

TEST_F(Battle, TheSpoilsShowTheFairyStonesAsDrawnWhileTheFatesBonusIsCredited) {
  MakeEnemiesFeeble();
  FixtureTables::Install("win", "ID,GoldMin,GoldMax,Probability1,Probability2,Probability9\n2,34,34,0,1,1");
  FateDataManager::SetFateID({46});  // 财神点名: 35% more fairy stones
  Open<UIGame>();
  const int stones = GameDataManager::Data().fairyStone;
  Fight();
  ASSERT_TRUE(WaitFor<UISettlementPopup>());
  Wait(1.5f);
  // 34 * 1.35 = 45.9, credited as 46, while the spoils go on showing 34.
  EXPECT_EQ(GameDataManager::Data().fairyStone - stones, 46);
  EXPECT_THAT(Player::TextOf("UISettlementPopup/awardItemGroup"), HasSubstr("34"));
  EXPECT_THAT(Player::TextOf("UISettlementPopup/awardItemGroup"), Not(HasSubstr("46")));
}

TEST_F(Battle, OutlastingTheBoutLimitPaysButCountsNoKill) {
  // Neither side can kill the other in time, so the limit of 3 bouts set below decides the battle.
  MakeEnemies(1, 1000000);
  FixtureTables::Install("F_Level", "ID,Enemy,Attack1,HP1,BossRound,Map\n5,wolf,1,1,3,1");
  Fight();
  ASSERT_TRUE(WaitUntil([] { return Manager().IsDecided(); }));
  EXPECT_TRUE(Player::Sees("第3/3回合"));
  EXPECT_TRUE(WaitFor<UISettlementPopup>());
  // The settlement opens although the sound is that of a defeat, and no kill is counted.
  EXPECT_THAT(services.sounds, Contains("lose"));
  EXPECT_EQ(HistoryDataManager::GetKillCount(kMonStage), 0);
}

TEST_F(Battle, SkippingAtAnyMomentEscapesWithoutAResult) {
  MakeEnemies(1, 1000000);
  DrawLoadout();
  // Eighteen battles, skipped after 0 to 3.91 seconds, so that the skip falls into different
  // phases of a turn. The second's wait after each lets a late callback show itself.
  for (float moment = 0; moment < 4; moment += 0.23f) {
    Fight("jx");
    Wait(moment);
    player.Tap("skip");
    EXPECT_TRUE(IsClosed());
    Wait(1);
  }
  EXPECT_TRUE(SkillManager::Instance().IsEmpty());
  EXPECT_FALSE(UIManager::IsShown<UISettlementPopup>());
}

TEST_F(Battle, ADeathCannotBeSkippedAndTheTalismanAvertsIt) {
  MakeEnemiesDeadly();
  GiveTalisman();
  Open<UIGame>();
  Fight();
  ASSERT_TRUE(WaitUntil([] { return Manager().IsDecided(); }));
  // Called on the manager directly, once the death is decided. It must not stop the talisman from
  // being used up below.
  Manager().SkipBattle();
  ASSERT_TRUE(WaitUntil(IsClosed));
  Wait(2);
  EXPECT_TRUE(Player::Sees("保命神符-1"));
  EXPECT_FALSE(GameDataManager::GetGameItem(GameItemType::Prop, 1));
}

TEST_F(Battle, ALifeHasOneReviveAndOnlyForAWatchedVideo) {
  MakeEnemiesDeadly();
  Open<UIGame>();
  Fight();
  ASSERT_TRUE(WaitFor<UIRevive>());
  Wait(0.5f);
  Shot("UIRevive");
  // A video closed early grants nothing, and the offer has to stay open.
  services.video = FakeServices::Video::ClosedEarly;
  player.Tap("revive");
  Wait(1);
  EXPECT_TRUE(UIManager::IsShown<UIRevive>());

  services.video = FakeServices::Video::Pays;
  // Taken beforehand, because the click below is sent after the revive has been granted, when the
  // button may no longer be found by name.
  const Ref<Button> cancel = Player::Find("UIRevive/cancel").GetComponent<Button>();
  player.Tap("revive");
  ASSERT_TRUE(WaitUntil([] { return GameDataManager::Data().isRevive; }));
  cancel->onClick();
  Wait(2);
  EXPECT_TRUE(IsClosed());
  EXPECT_TRUE(Player::Sees("应急神符"));
  EXPECT_FALSE(UIManager::IsShown<UIDiePopup>());

  // The life's revive is now spent, so the same defeat leads straight to death.
  Fight();
  EXPECT_TRUE(WaitFor<UIDiePopup>());
  EXPECT_TRUE(IsClosed());
}

TEST_F(Battle, DecliningTheReviveEndsTheLifeOnceAndKeepsATalentsFates) {
  MakeEnemiesDeadly();
  GiveTalents({{TalentEffectType::DieLockFate, "1"}});
  FateDataManager::SetFateID({1, 2, 3});
  Fight();
  ASSERT_TRUE(WaitFor<UIRevive>());
  const Ref<Button> close = Player::Find("UIRevive/close").GetComponent<Button>();
  player.Tap("UIRevive/cancel");
  // A second way out, clicked after the first was taken, must not end the life again.
  close->onClick();
  EXPECT_TRUE(WaitFor<UIDiePopup>());
  // The talent's parameter is 1, so one of the three fates is kept.
  EXPECT_EQ(TalentDataManager::Data().lastRetainFate.size(), 1u);
}

TEST_F(Battle, ASecretRealmCarriesTheHitPointsInAndOut) {
  MakeEnemiesFeeble();
  FightInRealm("dx", 100);
  EXPECT_EQ(Manager().player->Hp(), 100);
  // Changes the hit points during the battle, so that the record can fall below 100 even if the
  // feeble enemy never lands a blow.
  Manager().player->SetHp(60);
  ASSERT_TRUE(WaitFor<UISettlementPopup>());
  EXPECT_LT(ExperienceGameDataManager::Data().hp, 100);

  // The enemies are still feeble; entering with 0 hit points is what loses this battle.
  FightInRealm("bx", 0);
  EXPECT_TRUE(WaitFor<UIExperienceFail>());
  EXPECT_TRUE(IsClosed());
}

// Runs 5 outcomes against 3 kinds of enemy at 2 speeds, 30 battles in all. Each round sets up its
// own revive flag and talisman, since the battles before it may have changed them.
TEST_F(Battle, EveryDifficultyReachesEveryFollowUpAtBothSpeeds) {
  enum class FollowUp { Settlement, RealmDefeat, Talisman, Revive, Death };
  using enum FollowUp;
  const std::pair<FollowUp, bool (*)()> cases[] = {
      {Settlement, UIManager::IsShown<UISettlementPopup>},
      {RealmDefeat, UIManager::IsShown<UIExperienceFail>},
      {Talisman, UIManager::IsShown<UIGame>},
      {Revive, UIManager::IsShown<UIRevive>},
      {Death, UIManager::IsShown<UIDiePopup>},
  };
  for (const auto& [followUp, isReached] : cases) {
    followUp == Settlement ? MakeEnemiesFeeble() : MakeEnemiesDeadly();
    for (const char* target : {"dx", "jx", "bx"}) {
      for (const bool isFast : {false, true}) {
        SCOPED_TRACE(fmt::format("{} {} {}", static_cast<int>(followUp), target, isFast));
        GameDataManager::SetSpeedUp(isFast);
        // A revive already used is the difference between the Death and the Revive case.
        GameDataManager::SetIsRevive(followUp == Death);
        if (followUp == Talisman) GiveTalisman();
        followUp == RealmDefeat ? FightInRealm(target, 100) : Fight(target);
        ASSERT_TRUE(WaitUntil(isReached));
        // The revive is offered over the battle, which stays open; every other outcome has closed
        // it.
        EXPECT_EQ(IsClosed(), followUp != Revive);
        UIManager::DestroyNormalAndPop();
        Step(2);
        // The speed setting belongs to the battle and must not leak into the rest of the game.
        EXPECT_EQ(Time::Scale(), 1);
        // The life has ended, and the next round needs a living character.
        if (followUp == Death) StartLife(kLevel, 20);
      }
    }
  }
}

TEST_F(Battle, OnlyLesserEnemiesOfASecretRealmLeaveABlessing) {
  // Both rows carry the same sure chance of 1.1, so it is the boss's difficulty and not luck that
  // withholds the blessing. The normal fight has to come back without items.
  FixtureTables::Install("win_mj", "ID,Level,Type,Probability6\n1,2,1,1.1\n2,2,2,1.1");
  EXPECT_TRUE(BattleAward::GetExpAward(Difficulty::kElite).blessOffer);
  EXPECT_FALSE(BattleAward::GetExpAward(Difficulty::kBoss).blessOffer);
  EXPECT_TRUE(BattleAward::GetExpAward(Difficulty::kNormal).items.empty());
}

TEST_F(Battle, AMissingRowClosesTheScreen) {
  for (const char* sheet : {"F_monster_y", "F_Level"}) {
    // A sheet with a header and no rows makes the lookup fail. The first sheet stays empty during
    // the second pass.
    FixtureTables::Install(sheet, "ID");
    UIManager::ShowAsynPopUp<UIBattlePopup>([](UIBattlePopup& screen) { screen.Init(); });
    Wait(1);
    EXPECT_TRUE(IsClosed());
    EXPECT_TRUE(TakeError("level"));
  }
}

TEST_F(Battle, TheScreenShowsTheSkillsAndAnnouncesTheRoleSkill) {
  Fight("wolf_elite");
  Shot("BattleStart");
  // Waits for the first blow to land, so that the picture shows a fight in progress.
  ASSERT_TRUE(WaitUntil([] { return Manager().player->Hp() < Manager().player->MaxHp(); }));
  Wait(0.15f);
  Shot("BattleElite");
  player.Tap("skip");

  DrawLoadout();
  FightInRealm("bx", 1000000);
  ASSERT_TRUE(WaitUntil([] { return Manager().enemy->Hp() < Manager().enemy->MaxHp(); }));
  Wait(0.08f);
  Shot("UIBattlePopup");
  // Fills the anger at once, so that the role skill and its banner come without many bouts of
  // waiting.
  Manager().player->AddMagicalPower(BattleRole::kFullAnger);
  ASSERT_TRUE(WaitUntil([] { return Player::Has("roleSkillBanner"); }));
  Wait(0.4f);
  Shot("BattleRoleSkill");
  player.Tap("skillGroup[3]/icon_Btn");
  EXPECT_TRUE(WaitFor<UIEquipInfoPopup>());
}

TEST_F(Battle, AnyLoadoutFightsToAnEndAndLeavesNothingRegistered) {
  const auto realmSkills = StaticData::GetInfoList<skill_mj_Info>();
  constexpr int kRoleSkillCount = static_cast<int>(RoleSkillType::ChaoJingZhun);
  // Two seeds for each role skill. Seed 7, for example, gives role skill 1 + 7 / 2 = 4, 7 % 6 = 1
  // realm skill, double speed and the enemy "jx".
  for (int seed = 0; seed < 2 * kRoleSkillCount; ++seed) {
    SCOPED_TRACE(seed);
    // Seeded before anything is drawn, so a failing round can be repeated from the number in its
    // trace.
    Random::Seed(seed);
    DrawLoadout(static_cast<RoleSkillType>(1 + seed / 2));
    // A reference to the live list: resizing it and writing the IDs changes the run itself.
    auto& learned = ExperienceGameDataManager::Data().skillList;
    learned.resize(seed % 6);
    for (int& id : learned) id = PickOne(realmSkills)->ID;
    GameDataManager::SetSpeedUp(seed % 4 != 0);
    FightInRealm(std::array{"dx", "jx", "bx"}[seed % 3], 1000000);
    ASSERT_TRUE(WaitUntil(IsClosed, 200));
    // Each skill has to unregister when the battle ends, or it would still be there in the next
    // one.
    EXPECT_TRUE(SkillManager::Instance().IsEmpty());
    Step(2);
    UIManager::DestroyNormalAndPop();
  }
}

}  // namespace
}  // namespace qingya
