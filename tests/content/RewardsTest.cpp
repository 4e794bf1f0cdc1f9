/*
 * Checks the Reward cells of the sheets, whose entries are written as a type number and its
 * parameters, parted by colons. ExpectEntry first asks whether the sheet may hold the type, then
 * how many parameters there are, and then hands the parts to the check for that kind. The later
 * tests look at whole rows instead: they pick entries by a range of types with EntriesOf, and
 * follow the links between rows with LeadsTo or a followers function. The numeric order of
 * RewardType matters throughout, because types are chosen by range.
 */
#include <fmt/format.h>

#include "content/ContentSheets.h"

namespace qingya::content {
namespace {

using ContentRewards = EngineTest;

// Counting on from the given values makes kThunder 11, kRealmList 16, kRecover 23 and kExit 28.
// The numbers 17 to 19 are unused, and 21 is in use without a name here. Moving an entry changes
// which types fall inside the ranges below.
enum RewardType {
  kLastAmount = 10,
  kThunder,
  kBattle,
  kEquip,
  kSkill,
  kPicture,
  kRealmList,
  kRealmBattle = 20,
  kBossBattle = 22,
  kRecover,
  kBuff,
  kChest,
  kFineChest,
  kShop,
  kExit
};

// An empty entry gives 0, which lies below the named types; "12:dx:1" gives 12.
int TypeOf(const Cell& entry) { return entry.text.empty() ? 0 : entry.Split(':').front().Int(); }

// Both bounds are included, so passing one type twice selects just that type. The entries keep
// their order.
Cells EntriesOf(const Row& row, int firstType, int lastType) {
  Cells entries = row["Reward"].Entries();
  std::erase_if(entries,
                [=](const Cell& entry) { return TypeOf(entry) < firstType || TypeOf(entry) > lastType; });
  return entries;
}

// The type stays in parts[0], so parameters start at index 1. ExpectEntry has already made sure of
// one or two of them, and the second is checked only if it is there.
void ExpectBattle(const Cells& parts) {
  const std::set<std::string> drawnEnemies{"", "dx", "jx", "bx"};
  // These four texts, the empty one among them, are not looked up as keys of the monster sheet.
  if (!drawnEnemies.contains(parts[1].text)) Cells{parts[1]}.ExpectKeysOf("F_monster_y");
  if (parts.size() > 2) Cells{parts[2]}.ExpectWhole();
}

// The first parameter decides where the second is looked up. In "13:1:7:3" the 7 must be a key of
// equip; in "13:0:7:3" it must be one of LevelInfo. The 3 is looked up in EquipLevelInfo either
// way.
void ExpectEquip(const Cells& parts) {
  Cells{parts[1]}.ExpectOneOf("0 1");
  Cells{parts[2]}.ExpectKeysOf(parts[1].Int() == 1 ? "equip" : "LevelInfo");
  Cells{parts[3]}.ExpectKeysOf("EquipLevelInfo");
}

void ExpectSkill(const Cells& parts) {
  Cells{parts[1]}.ExpectOneOf("0 1");
  Cells{parts[2]}.ExpectKeysOf(parts[1].Int() == 1 ? "skill" : "EquipLevelInfo");
  // With 0 in front, the second parameter is a quality and not a skill, so the skill sheet needs
  // rows of that quality for each realm from 1 to kTopRealm.
  if (parts[1].Int() == 0)
    Rows("skill").Where("Quality", parts[2].Int()).ExpectEach("RoleLevel", Numbers(1, kTopRealm));
}

// "3_10|5_20" holds two alternatives, of kinds 3 and 5. The kind must lie between 1 and
// kBuffKinds, while the value after the underscore need only be a number.
void ExpectBuffs(const Cell& alternatives) {
  for (const Cell& buff : alternatives.Split('|').ExpectFilled()) {
    const Cells parts = buff.Split('_').ExpectFilled().ExpectNumbers();
    buff.Expect(parts.size() == 2 && parts[0].Int() >= 1 && parts[0].Int() <= kBuffKinds,
                "is not kind_value");
  }
}

void ExpectEntry(const Cell& entry, const std::vector<int>& allowedTypes) {
  const int type = TypeOf(entry);
  // A type that the sheet may not hold is reported once, and its parameters are not looked at.
  if (std::ranges::count(allowedTypes, type) == 0) return entry.Expect(false, "is no reward of this sheet");
  const Cells parts = entry.Split(':');
  // One is taken off for the type itself. The result is returned as well as reported, so that the
  // cases below can stop before they index parts that do not exist.
  const auto hasParameters = [&](std::initializer_list<int> counts) {
    const bool fits = std::ranges::count(counts, std::ssize(parts) - 1) > 0;
    entry.Expect(fits, fmt::format("must have {} parameters", fmt::join(counts, " or ")));
    return fits;
  };

  switch (type) {
    case kBattle:
      if (hasParameters({1, 2})) ExpectBattle(parts);
      break;
    case kEquip:
      if (hasParameters({3})) ExpectEquip(parts);
      break;
    case kSkill:
      if (hasParameters({2})) ExpectSkill(parts);
      break;
    case kPicture:
      if (!hasParameters({1, 3})) break;
      Cells{parts[1]}.ExpectAssets(AssetKind::Sprite);
      // With a single parameter this range is empty, and the number checks have nothing to look
      // at.
      Cells(parts.begin() + 2, parts.end()).ExpectWhole().ExpectPositive();
      break;
    case kRealmList: hasParameters({1}); break;
    case kRecover:
      if (hasParameters({1})) parts.ExpectFilled().ExpectNumbers();
      break;
    case kBuff:
      if (hasParameters({1})) ExpectBuffs(parts[1]);
      break;
    default:
      // Types up to 11 carry one whole number, as in "11:-5". The others that come here, such as
      // 20 or 28, stand without a parameter.
      if (hasParameters({type <= kThunder ? 1 : 0})) parts.ExpectWhole();
  }
}

void ExpectEntries(std::string_view sheets, const std::vector<int>& allowedTypes) {
  for (const Cell& entry : Rows(sheets)["Reward"].Entries()) ExpectEntry(entry, allowedTypes);
}

TEST_F(ContentRewards, EveryEntryParsesAndSuitsItsSheet) {
  std::vector<int> lifeTypes = Numbers(1, kRealmList);
  std::erase(lifeTypes, kThunder);
  ExpectEntries(kLifeStorySheets, lifeTypes);
  // The other kinds would run twice in a tribulation: at the preview, and again at success.
  ExpectEntries("dujie", Numbers(1, kThunder));

  // This comes to 1 to 10, 13, 14 and 20 to 28, so 11, 12, 15 and 16 are refused in realm stories.
  std::vector<int> realmTypes = Numbers(1, kLastAmount);
  realmTypes.insert(realmTypes.end(), {kEquip, kSkill});
  std::ranges::copy(Numbers(kRealmBattle, kExit), std::back_inserter(realmTypes));
  ExpectEntries(kRealmStorySheets, realmTypes);

  // Here the type and its parameter have columns of their own, and type 0 is accepted too.
  Rows("luckInfo")["EffectType"].ExpectBetween(0, kLastAmount);
  Rows("luckInfo")["EffectParam1"].ExpectWhole();
}

TEST_F(ContentRewards, EveryKindOfRewardAndTheHandSealGameOccur) {
  std::set<int> types;
  bool hasHandSealGame = false;
  for (const Cell& entry : Rows(kStorySheets + " dujie")["Reward"].Entries()) {
    types.insert(TypeOf(entry));
    const Cells parts = entry.Split(':');
    // A battle entry with a third part other than 0 counts as the hand seal game. The size is
    // tested first because that part is optional.
    hasHandSealGame |= TypeOf(entry) == kBattle && parts.size() > 2 && parts[2].Int() != 0;
  }
  for (const int type : Numbers(1, kExit)) {
    // Skips the unused numbers 17 to 19, for which no row could be found.
    const bool exists = type <= kRealmList || type >= kRealmBattle;
    EXPECT_TRUE(!exists || types.contains(type)) << "no row has a reward of type " << type;
  }
  EXPECT_TRUE(hasHandSealGame);
}

TEST_F(ContentRewards, ARealmBoxOpensAtMostOneScreenAndThenOffersNoChoice) {
  for (const Row& row : Rows(kRealmStorySheets)) {
    // Counts types 20 to 22 and 25 to 28. Types 23 and 24 are left out, so a recovery or a buff
    // may accompany a screen.
    const std::size_t screens =
        EntriesOf(row, kRealmBattle, kBossBattle).size() + EntriesOf(row, kChest, kExit).size();
    if (screens == 0) continue;
    const Cell reward = row.At("Reward");
    reward.Expect(screens == 1, "opens more than one screen");
    reward.Expect(row.Text("ControlMap") != "qd", "comes before a faction is chosen");
    // An exit has to be the last entry: "24:3_10;28" passes and "28;24:3_10" does not.
    reward.Expect(EntriesOf(row, kExit, kExit).empty() || TypeOf(reward.Split(';').back()) == kExit,
                  "goes on after the exit");
    row["Option1"].ExpectEmpty("the reward opens a screen");
  }
}

/// Whether the row, or one that can follow it, has a reward of that type.
bool LeadsTo(const Row& row, int type, int stepsLeft = 16) {
  if (!EntriesOf(row, type, type).empty()) return true;
  // Links of both outcomes, _W and _F, are followed, so it is enough that one of them gets there.
  const Cells links =
      row["NextTextID OptionEffect1_W OptionEffect2_W OptionEffect3_W OptionEffect1_F OptionEffect2_F "
          "OptionEffect3_F"];
  // The step count ends the search even where rows lead back to each other. A key without a row is
  // a dead end, and of several rows under one key the first is followed.
  return stepsLeft > 0 && std::ranges::any_of(links.Filled(), [&](const Cell& key) {
           const Rows next(row.SheetName(), key.text);
           return !next.empty() && LeadsTo(next.front(), type, stepsLeft - 1);
         });
}

TEST_F(ContentRewards, ARealmNodeDoesWhatItsIconPromises) {
  // The type goes up by one with each node, so the list must stay in the order of the numbers: zd1
  // is 20, zd2 is 21, zd3 is 22, hf is 23, and so on to sd with 27.
  int type = kRealmBattle;
  for (const char* node : {"zd1", "zd2", "zd3", "hf", "qy", "bx1", "bx2", "sd"}) {
    for (const Row& row : Rows(kRealmStorySheets).Where("ControlMap", node))
      row.At("ControlMap").Expect(LeadsTo(row, type), fmt::format("never leads to the reward {}", type));
    ++type;
  }
}

TEST_F(ContentRewards, EveryStepOfATribulationHasOneThunderThatCanBeStaged) {
  const Rows nodes("dujie");
  const auto followersOf = [](const Row& node) {
    std::vector<Row> followers;
    for (const Cell& key : node[Numbered("OptionEffect", 1, 3)].Filled())
      std::ranges::copy(Rows("dujie", key.text), std::back_inserter(followers));
    return followers;
  };
  nodes[Numbered("OptionEffect", 1, 3)].Filled().ExpectKeysOf("dujie");
  nodes["Option1"].ExpectFilled();
  nodes["Upgrade"].ExpectAtLeast(0);
  ExpectNoLoops(nodes, followersOf);

  for (const int realm : Numbers(1, kTopRealm - 1)) {
    const Rows ofRealm = nodes.Where("Level", realm).ExpectSome();
    // ExpectSome has dealt with a realm that has no rows; this guard keeps front() from being
    // called on an empty list.
    if (!ofRealm.empty())
      EntriesOf(ofRealm.front(), kThunder, kThunder).ExpectEmpty("the first node has no thunder");
  }
  for (const Row& node : nodes) {
    // Steps are reached through the node before them, which leaves out the first nodes: those must
    // have no thunder.
    for (const Row& step : followersOf(node)) {
      const Cells thunder = EntriesOf(step, kThunder, kThunder);
      step.At("Reward").Expect(thunder.size() == 1 && thunder[0].text.starts_with("11:-"), "needs one 11:-N");
      const Cells light = step["Light"].Entries();
      // "5;3" passes, since 3 is at most 5 - 2, and "5;4" fails. At least three strikes are
      // therefore needed.
      step.At("Light").Expect(
          light.size() == 2 && light[1].Int() >= 1 && light[1].Int() <= light[0].Int() - 2,
          "is not strikes;hits with 1 <= hits <= strikes - 2");
    }
  }
}

}  // namespace
}  // namespace qingya::content
