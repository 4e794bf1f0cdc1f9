/*
 * Checks the sheets that shape a character: levels and realms, starting draws, fates, talents,
 * fortune, breakthroughs and the opening lines. Many tests work in two directions, asking that
 * each expected value has a row and that no row holds a value outside the expected ones. Others
 * follow a number from one sheet into another, such as a rebirth's age into main and its level
 * into skill. ExpectEach returns the rows it was called on, so the checks chained after it cover
 * all of those and not only the matches.
 */
#include "content/ContentSheets.h"

namespace qingya::content {
namespace {

using ContentGrowth = EngineTest;

// A value of the Lock column, while kRebirth is one of EffectType.
constexpr int kAvailable = 1;
constexpr int kRebirth = 1;
const std::vector<int> kTiers = Numbers(1, kTopQuality);

TEST_F(ContentGrowth, EveryLevelAndRealmHasItsRows) {
  Rows("EXP").ExpectEach("ID", Numbers(1, kTopLevel))["UpperLimit"].ExpectPositive();
  Rows("EXP")["GradeName Stage"].ExpectFilled();
  // The number of these rows is the top level.
  Rows("role_attribute").ExpectCount(kTopLevel, kTopLevel).ExpectEach("ID", Numbers(1, kTopLevel));
  Rows("LevelInfo")
      .ExpectEach("ID", Numbers(1, kTopRealm))["Name"]
      .ExpectFilled()
      .Expect([](const Cell& name) { return !name.text.ends_with("境"); },
              "ends in 境, which the screens add");
}

TEST_F(ContentGrowth, TiersAreFoundByKeyAndByPositionAlike) {
  const Rows tiers = Rows("face_1").ExpectCount(kTopQuality, kTopQuality);
  int position = 0;
  // Row n must carry n in both columns, so that looking up by key and by position finds the same
  // tier: the third row has to say 3 twice.
  for (const Row& tier : tiers) tier["ID Type"].ExpectOneOf(std::to_string(++position));
  tiers["Random Beauty RandomCharacter fate"].ExpectAtLeast(0);
  // The odds run down the column, one per tier, so ExpectOdds, which adds up the columns of a
  // single row, does not fit here.
  EXPECT_NEAR(tiers["Random"].Sum(), 1, 0.002);
  EXPECT_NEAR(tiers["Beauty"].Sum(), 1, 0.002);
  Rows("face_2 roleImage fate")["Type"].ExpectKeysOf("face_1");
}

TEST_F(ContentGrowth, EveryDrawOfTheWizardCanFillItsHand) {
  // The first count is of all rows and the second of the available ones. The tiers are sought
  // after the filter, so each needs an available row; a locked one does not count.
  Rows("roleImage").ExpectCount(18).Where("Lock", kAvailable).ExpectCount(12).ExpectEach("Type", kTiers);
  Rows("face_2").ExpectCount(15).Where("Lock", kAvailable).ExpectCount(5).ExpectEach("Type", kTiers);
  Rows("fate").ExpectCount(60).Where("Lock", kAvailable).ExpectCount(16).ExpectEach("Type", kTiers);
  Rows("element").ExpectEach("Type", kTiers, 2)["Jin Mu Shui Huo Tu"].ExpectBetween(0, 100);
  // There must also be something left to unlock. A blank Lock counts as 0.
  for (const char* unlockable : {"roleImage", "face_2", "fate"})
    Rows(unlockable).Where("Lock", 0).ExpectSome();
  Rows("roleImage face_2")["Lock"].ExpectBetween(0, 1);
  Rows("face_2")["Param1"].ExpectBetween(1, kAffixKinds);
  Rows("element_Name").ExpectEach("ID", Numbers(1, 5));
}

TEST_F(ContentGrowth, FatesUseEveryWorkingEffectAndNoOther) {
  constexpr int kRangeEffect = 35;
  constexpr int kIdleEffect = 47;
  constexpr int kAttackCost = 53;
  constexpr int kGainFactor = 56;
  // The 62 numbers from 0 to 61 without the idle one leave 61 effects.
  std::vector<int> working = Numbers(0, 61);
  std::erase(working, kIdleEffect);

  const Rows fates("fate");
  fates.ExpectEach("ID", Numbers(77, 82)).ExpectEach("EffectType", working);
  // Except drops blanks and all working effects, so whatever is left is an unknown effect, and
  // ExpectEmpty reports each one.
  fates["EffectType"].ExpectLength(1, 4).Entries().Except(working).ExpectEmpty("nothing reads this effect");
  for (const Row& fate : fates) {
    const Cells effects = fate["EffectType"].Entries();
    const Cells values = fate[Numbered("Param", 0, 3)];
    // The effect at place i takes its value from Param i. With the effects "35;53", Param0 could
    // be "1:3" and Param1 "-0.2". The shorter length keeps the index valid even if a row lists
    // more than four effects, which the length check has already reported.
    for (std::size_t i = 0; i < std::min(effects.size(), values.size()); ++i) {
      const int effect = effects[i].Int();
      const std::size_t parts = effect == kRangeEffect ? 2 : 1;
      // Split leaves a blank value without parts, so an effect whose value is missing fails here
      // as well. ExpectNumbers also reports each part that is no number.
      values[i].Expect(
          values[i].Split(':').ExpectNumbers().size() == parts,
          fmt::format("must be {} for the effect {}", parts == 2 ? "a:b" : "one number", effect));
      if (effect == kAttackCost) Cells{values[i]}.ExpectBetween(-1, 0);
      if (effect == kGainFactor) Cells{values[i]}.ExpectPositive();
    }
  }
}

TEST_F(ContentGrowth, TalentsUseEveryWorkingEffect) {
  constexpr int kIdleEffect = 2;
  std::vector<int> working = Numbers(1, 34);
  std::erase(working, kIdleEffect);

  const Rows talents = Rows("m_fate").ExpectCount(45).ExpectEach("Type", {0, 1, 2});
  talents.ExpectEach("EffectType", working)["EffectType"].Except(working).ExpectEmpty(
      "nothing reads this effect");
  talents["Type"].ExpectBetween(0, 2);
  talents["Money"].ExpectPositive();
  talents[Numbered("EffectParam", 0, 3)].ExpectNumbers();
  // Rebirth, and the promises of a better draw: their ages, chances and tiers must not be summed.
  talents.Matching("a tier", [](const Row& row) { return row.Int("EffectType") <= 11; })["EffectValueType"]
      .ExpectOneOf("0");
  // For these effects EffectParam1 is a chance from 0 to 1 and EffectParam2 the key of a tier.
  for (const int effect : Numbers(3, 11)) {
    talents.Where("EffectType", effect)["EffectParam1"].ExpectBetween(0, 1);
    talents.Where("EffectType", effect)["EffectParam2"].ExpectKeysOf("EquipLevelInfo");
  }
}

TEST_F(ContentGrowth, RebirthStartsAtTheEveOfABracketWithAFullKit) {
  const Rows rebirths = Rows("m_fate").Where("EffectType", kRebirth);
  // Time travel reads these by key.
  rebirths.ExpectEach("ID", {2, 4, 6, 8, 10, 13})[Numbered("EffectParam", 0, 3)].ExpectWhole();
  rebirths["EffectParam1"].ExpectKeysOf("EXP");
  for (const Row& rebirth : rebirths) {
    const int age = rebirth.Int("EffectParam0");
    const int level = rebirth.Int("EffectParam1");
    // The bracket has to begin in the year after the rebirth: an age of 15 needs a row of main
    // whose FloorLimit is 16.
    Rows("main").Where("FloorLimit", age + 1).ExpectSome();
    // Four levels make a realm: level 4 is still in realm 1, level 5 in realm 2 and level 36 in
    // realm 9.
    const Rows skills = Rows("skill").Where("RoleLevel", RealmOf(level));
    skills.Where("Quality", rebirth.Int("EffectParam2")).ExpectEach("type", {0, 1, 2});
    const auto isOlder = [age](const Row& other) { return other.Int("EffectParam0") > age; };
    // A later rebirth may start at the same level as an earlier one, but not at a lower one.
    rebirths.Matching("a greater age", isOlder)["EffectParam1"].ExpectAtLeast(level);
  }
}

TEST_F(ContentGrowth, FortuneBracketsCoverEveryFortune) {
  const Rows brackets = Rows("luckInfo").ExpectCount(2, kTopQuality);
  brackets["ID"].ExpectBetween(1, kTopQuality);
  for (const Row& bracket : brackets) bracket["UpperLimit"].ExpectAtLeast(bracket.Int("DownLimit") + 1);
  // Brackets may overlap but leave no gap: 0 to 20 and 22 to 100 would fail at 21.
  for (const int fortune : Numbers(0, 100)) brackets.Around("DownLimit", "UpperLimit", fortune).ExpectSome();
}

TEST_F(ContentGrowth, EveryBreakthroughCanDealAndRedealItsSkills) {
  constexpr int kCards = 3;
  Rows("dujie2").ExpectOdds(Numbered("Probability", 1, 5)).ExpectOdds(Numbered("Probability_jc", 1, 5));
  for (const int realm : Numbers(2, kTopRealm)) {
    // The odds are filed under the realm being left and the skills under the one being entered, so
    // for realm 2 this reads Level 1. Realm 1 is not entered by a breakthrough, hence the start at
    // 2.
    Rows("dujie2").Where("Level", realm - 1).ExpectEach("Breakthrough", {1, 2, 3});
    // Each quality needs one skill more than the three cards of a hand, so that a redeal has
    // another to offer.
    Rows("role_skill")
        .Where("RoleLevel", realm)
        .ExpectEach("SkillStage", Numbers(2, kTopQuality), kCards + 1);
  }
}

TEST_F(ContentGrowth, EveryStageOfTheOpeningHasItsLines) {
  // Pairs of a stage and the fewest lines it needs.
  const std::pair<int, int> linesOfStage[] = {{3, 3}, {4, 1}, {5, 2}, {6, 3}, {7, 2}, {8, 1}};
  const Rows lines("plot");
  for (const auto& [stage, count] : linesOfStage) lines.Where("Type", stage).ExpectCount(count);
  lines["Number"].ExpectBetween(1, 6);
  lines["Des"].ExpectFilled();
}

}  // namespace
}  // namespace qingya::content
