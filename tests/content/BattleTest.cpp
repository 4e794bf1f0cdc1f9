/*
 * Checks the battle sheets for rows that would leave a fight without enemies, spoils, usable
 * numbers or a way to win. Most tests first demand that the needed levels or classes exist, then
 * test ranges and references to other sheets. The skill rules go further and compare effect and
 * trigger, since a pair can be valid in each column and still never fire or set itself off without
 * end.
 */
#include "content/ContentSheets.h"

namespace qingya::content {
namespace {

using ContentBattle = EngineTest;

// The values are those of the TriggerType column. Numbering jumps where a trigger has no name
// here, so a new name needs its explicit number: kHit is 4, kCrit is 8.
enum Trigger {
  kBattleStart,
  kTurnStart,
  kHiting = 3,
  kHit,
  kAttack,
  kHarm,
  kHp,
  kCrit,
  kDodge = 11,
  kStun = 14
};

TEST_F(ContentBattle, EveryLevelHasEnemiesAndAPlaceToMeetThem) {
  Rows("F_Level").ExpectEach("ID", Numbers(1, kTopLevel)).ExpectWeights("Monster JYMonster");
  Rows("F_monster_s").ExpectEach("ID", Numbers(1, kTopLevel))["Attack HP"].ExpectPositive();
  Rows("F_Level")["Enemy JEnemy Boss"].ExpectLength(1).Entries().ExpectKeysOf("F_monster_y");
  Rows("F_Level_mj")["Enemy JEnemy Boss"].ExpectLength(1).Entries().ExpectKeysOf("F_monster_y_mj");

  const Rows levels("F_Level F_Level_mj");
  levels["Attack1 HP1 Attack2 HP2 Attack3 HP3"].ExpectPositive();
  levels["BossRound"].ExpectAtLeast(2);
  levels["Map"].ExpectLength(1).Entries().ExpectKeysOf("BattleMapBg");
}

TEST_F(ContentBattle, EveryMonsterHasStatsAndRoots) {
  Rows("F_monster_y").ExpectCount(30);
  // In a reward these stand for a drawn enemy.
  for (const char* reserved : {"dx", "jx", "bx"}) Rows("F_monster_y", reserved).ExpectCount(0, 0);
  const Rows monsters("F_monster_y F_monster_y_mj");
  monsters["Stage"].ExpectBetween(0, 2);
  monsters["Attack HP Defense Speed"].ExpectPositive();
  monsters["Dic"].ExpectAtLeast(0);
  for (const Row& monster : monsters) {
    // Element and ElementT are checked as a pair, as each could occur in the element sheet without
    // the two sharing a row.
    const Rows roots = Rows("element").Where("TypeInt", monster.Int("Element"));
    monster.At("Element").Expect(!roots.Where("Type", monster.Int("ElementT")).empty(),
                                 "and ElementT match no TypeInt and Type of element");
  }
}

TEST_F(ContentBattle, EveryVictoryHasSpoils) {
  Rows("win").ExpectEach("ID", Numbers(1, kTopRealm)).ExpectOdds(Numbered("Probability", 6, 11));
  const Rows realmSpoils = Rows("win_mj").ExpectOdds(Numbered("Probability", 7, 12));
  // Each difficulty needs its own full run of levels, and these begin at 2, not at 1 as in win.
  for (const int difficulty : {0, 1, 2})
    realmSpoils.Where("Type", difficulty).ExpectEach("Level", Numbers(2, kTopRealm));
  // In win_mj the odds start at Probability7, so column 6 stands alone and is checked as a single
  // chance.
  realmSpoils["Probability6"].ExpectBetween(0, 1);

  const Rows spoils("win win_mj");
  spoils.ExpectOrdered("GoldMin", "GoldMax").ExpectWeights(Numbered("Probability", 2, 5));
  spoils["Probability1"].ExpectBetween(0, 1);
}

TEST_F(ContentBattle, EverySkillClassOccursWithNumbersForItsValues) {
  for (const char* sheet : {"skill", "role_skill"})
    Rows(sheet).ExpectEach("EffectType", Numbers(1, kSkillClasses));
  const Rows skills("skill skill_mj role_skill");
  skills["EffectType"].ExpectBetween(1, kSkillClasses);
  skills[Numbered("Param", 1, 4)].ExpectNumbers();
  // The lost hit points are divided by these steps.
  Rows("skill skill_mj").Where("EffectType", 7)["Param1"].ExpectPositive();
  for (const int effect : {13, 17}) Rows("role_skill").Where("EffectType", effect)["Param2"].ExpectPositive();
}

TEST_F(ContentBattle, EveryTriggeredSkillCanFireAndNoneTriggersItself) {
  const Rows skills("skill skill_mj");
  // Allows 0, 1 and 3 to 14, which leaves out 2.
  skills["TriggerType"].ExpectOneOf("0 1 " + Numbered("", kHiting, kStun));
  skills["TriggerObject"].ExpectLength(1).Entries().ExpectBetween(0, 2);
  // A list that also holds another object passes; only a lone 1 is refused.
  skills.Where("TriggerType", kBattleStart)["TriggerObject"].Expect(
      [](const Cell& objects) { return objects.text != "1"; }, "never hears the start of a battle");

  // Fails for every skill row that joins this effect with this trigger, and reports the reason at
  // its TriggerType cell.
  const auto forbid = [&](int effect, Trigger trigger, std::string_view reason) {
    for (const Row& skill : skills.Where("EffectType", effect).Where("TriggerType", trigger))
      skill.At("TriggerType").Expect(false, reason);
  };
  // Each pair is an effect and the trigger that clears its stacks or bonus.
  const std::pair<int, Trigger> resets[] = {{1, kTurnStart}, {6, kTurnStart}, {2, kStun},
                                            {5, kDodge},     {9, kAttack},    {13, kCrit}};
  for (const auto& [effect, trigger] : resets)
    forbid(effect, trigger, "resets this skill, so it never fires");
  // An extra strike raises these same triggers, so a skill set off by one of them would strike
  // again and again.
  for (const int extraStrike : {3, 12, 14}) {
    for (const Trigger trigger : {kHiting, kHit, kHp})
      forbid(extraStrike, trigger, "is set off by the extra strike");
  }
  forbid(15, kHp, "is set off by this skill's own healing");
}

TEST_F(ContentBattle, TheHandSealGameCanBeWonInEveryRealm) {
  // The distance a glyph travels before it can be stopped, in the units that Speed covers per
  // second.
  constexpr float kWayToTheWindow = 438.5f;
  const Rows games = Rows("game_magic").ExpectEach("Level", Numbers(1, kTopRealm));
  games["Speed"].ExpectBetween(1, 600);
  games["CharSkillID"].ExpectKeysOf("charName");
  for (const Row& game : games) {
    const Cells rounds = game["Difficulty"].ExpectLength(1, game.Int("Count")).Entries();
    // Each round gets its sliding time plus 2 seconds for the arrows. At speed 400 that is 438.5 /
    // 400 + 2, about 3.1 seconds, so three rounds need a Time of at least 9.3.
    game["Time"].ExpectAtLeast(rounds.size() * (kWayToTheWindow / game.Number("Speed") + 2));
    for (const Cell& difficulty : rounds)
      Rows("game_magic_m").Where("difficulty", difficulty.Int()).ExpectSome();
  }
  for (const Row& round : Rows("game_magic_m")) {
    // The number of arrows sets the exact length of HandGroup, so each arrow has its hand sign.
    const int arrows =
        static_cast<int>(std::ssize(round["CharGroup"].ExpectLength(1).Entries().ExpectBetween(1, 3)));
    round["HandGroup"].ExpectLength(arrows, arrows).Entries().ExpectBetween(1, 8);
  }
}

}  // namespace
}  // namespace qingya::content
