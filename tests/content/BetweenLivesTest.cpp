/*
 * Checks the sheets behind gifts, tasks, achievements, companions and guides. Each test picks rows
 * by sheet name, narrows them, takes columns from them as cells and chains expectations that hand
 * back what they checked. A broken rule is recorded at its place in the sheet and the test runs
 * on, so one run can report many. Gifts from different sheets all pass through ExpectGift, as
 * type, id and count.
 */
#include "content/ContentSheets.h"

namespace qingya::content {
namespace {

using ContentBetweenLives = EngineTest;

enum ItemType { kSoulCrystals, kFairyStones, kProp = 3, kSkin = 5 };

/// Equipment and skills cannot be given this way: they would lack their quality and slot.
void ExpectGift(const Cells& typeIdCount) {
  // These are references into typeIdCount, read without a bounds check, so a caller must pass at
  // least three cells in this order.
  const auto& [type, id, count] = std::tie(typeIdCount[0], typeIdCount[1], typeIdCount[2]);
  // A blank type passes as 0. The kinds 0 and 1 have no id to look up, so theirs is not checked.
  Cells{type}.ExpectOneOf("0 1 3 5");
  if (type.Int() == kProp) Cells{id}.ExpectKeysOf("prop");
  if (type.Int() == kSkin) Cells{id}.ExpectKeysOf("skin");
  Cells{count}.ExpectPositive();
}

TEST_F(ContentBetweenLives, EveryGiftCanBeHandedOver) {
  Rows("sign").ExpectCount(13);
  Rows("plot_jl").ExpectEach("LvID", Numbers(1, kTopRealm));
  for (const Row& row : Rows("sign plot_jl")) ExpectGift(row["GetType GameItemID GetCount"]);

  Rows("gift", "30").ExpectSome();
  int deaths = 0;
  for (const Row& step : Rows("gift")) {
    // The exchange yields the ID of the row before and stores this one, so the IDs must rise in
    // file order: after 3 the next must be at least 4, and the first at least 1.
    step["ID"].ExpectAtLeast(std::exchange(deaths, step.Int("ID")) + 1);
    for (const char* digit : {"", "2", "3"})
      ExpectGift(step[fmt::format("GetType{0} SignID{0} GetCount{0}", digit)]);
  }

  Rows("giftCode")["startTime endTime"].Filled().ExpectLength(6, 6);
  // "0:0:50;3:1:2" is two gifts: 50 of type 0, and two of the prop with the key 1.
  for (const Cell& award : Rows("giftCode")["Award"].ExpectLength(1).Entries()) {
    const Cells parts = award.Split(':').ExpectWhole();
    award.Expect(parts.size() == 3, "is not type:id:count");
    if (parts.size() == 3) ExpectGift(parts);
  }
}

TEST_F(ContentBetweenLives, EveryTaskCanBeGivenAndFinished) {
  constexpr int kSecretRealmTask = 5;
  const Rows tasks = Rows("task").ExpectEach("Level", Numbers(1, kTopRealm));
  tasks["Task"].ExpectBetween(1, 11);
  tasks["Param0 Number"].ExpectPositive();
  tasks["Type"].ExpectBetween(kSoulCrystals, kFairyStones);
  tasks.Where("Task", kSecretRealmTask)["Level"].Entries().ExpectAtLeast(2);
  // Only the first row of a kind is ever given in a realm.
  for (const int realm : Numbers(1, kTopRealm)) tasks.Where("Level", realm)["Task"].ExpectDistinct();
}

TEST_F(ContentBetweenLives, EveryAchievementCanBeReached) {
  enum Goal { kRealm, kKills, kSet, kAge, kAttribute, kLevelOften, kFavour };
  const Rows all = Rows("m_achieve").ExpectCount(50).ExpectEach("Level", Numbers(0, kTopRealm));
  // ExpectEach hands back all rows, so this checks both ways: each goal has a row, and no row has
  // a goal outside the enum.
  all.ExpectEach("TaskType", Numbers(kRealm, kFavour))["TaskType"].ExpectBetween(kRealm, kFavour);
  all["Level"].ExpectBetween(0, kTopRealm);
  all["Number"].ExpectPositive();

  const auto of = [&](Goal goal) { return all.Where("TaskType", goal); };
  for (const Goal goal : {kRealm, kSet}) of(goal)["TaskParam0"].ExpectKeysOf("LevelInfo");
  for (const Goal goal : {kKills, kAttribute, kLevelOften}) of(goal)["TaskParam1"].ExpectPositive();
  for (const Row& row : of(kKills)) Rows("F_monster_s").Where("MonStage", row.Int("TaskParam0")).ExpectSome();
  of(kSet)["TaskParam1"].ExpectKeysOf("EquipLevelInfo");
  of(kSet)["TaskParam2"].ExpectOneOf("2 4");
  for (const Row& row : of(kAge))
    Rows("main").Around("FloorLimit", "UpperLimit", row.Int("TaskParam0")).ExpectSome();
  of(kAttribute)["TaskParam0"].ExpectBetween(1, 5);
  of(kLevelOften)["TaskParam0"].ExpectBetween(2, kTopLevel);
  of(kFavour)["TaskParam0"].ExpectBetween(1, 60);
  of(kFavour)["TaskParam1"].ExpectKeysOf("NPC");
}

TEST_F(ContentBetweenLives, EveryCompanionHasAPageAndFavourToWin) {
  const Rows people = Rows("NPC").ExpectEach("Type", {0, 1});
  people["Name Des Aphorism"].ExpectFilled();
  people["Color"].ExpectKeysOf("npcStyle");
  people[Numbered("Intimacy", 1, 6)].ExpectPositive();
  people["OptionXY"].Filled().ExpectLength(2, 2);
}

TEST_F(ContentBetweenLives, EveryStepOfEveryGuideHasATip) {
  const std::map<std::string, int> stepsOfGuide{
      {"DieGuide", 4},         {"TalentGuide", 7}, {"BoxGuide", 3}, {"SystemStoreGuide", 4},
      {"DramaRecordGuide", 7}, {"ShopGuide", 7},   {"TaskGuide", 4}};
  const Rows tips("tutorial");
  // The count is a minimum, so a guide may have more tips than steps.
  for (const auto& [guide, steps] : stepsOfGuide) tips.Where("Type", guide).ExpectCount(steps);
  tips["Type"].Expect([&](const Cell& guide) { return stepsOfGuide.contains(guide.text); }, "is no guide");
  tips["Des"].ExpectFilled();
}

}  // namespace
}  // namespace qingya::content
