/*
 * Checks the random draws behind character creation against tables small enough to work out each
 * result by hand. The four drawn sheets share the same seven rows, and face_1 supplies the weights
 * per tier, with tier 6 at zero. Talents and retained fates set up before a draw change what it
 * may return, and the results are compared as ID lists.
 */
#include "growth/CreationDraws.h"

#include "support/EngineTest.h"
#include "support/Talents.h"

namespace qingya {
namespace {

using namespace CreationDraws;
using namespace testing;

template <class Row>
std::vector<int> Ids(const std::vector<const Row*>& rows) {
  std::vector<int> ids;
  for (const Row* row : rows) ids.push_back(row->ID);
  return ids;
}

class CreationDrawsTest : public EngineTest {
 protected:
  CreationDrawsTest() {
    FixtureTables::Install(
        "face_1", "ID,Type,Random,Beauty,RandomCharacter,fate\n1,1,1,0,1,1\n2,2,0,1,1,1\n6,6,0,0,0,0");
    // Tier 6 comes only when it is forced.
    const std::string rows = "ID,Type,Lock\n1,1,1\n2,1,1\n3,2,1\n4,6,1\n5,1,0\n6,1,0\n7,1,2";
    for (const char* sheet : {"roleImage", "face_2", "fate", "element"}) FixtureTables::Install(sheet, rows);
  }
};

// Natures skip row 4 for its zero weight and rows 5 to 7 because their Lock is not 1, so five
// asked give three. Roots ignore Lock and give six of eight.
TEST_F(CreationDrawsTest, AHandHoldsEachAvailableRowOnceAndEndsWhenTheTiersRunOut) {
  EXPECT_THAT(Ids(DrawNatures(5)), UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT(Ids(DrawRoots(8, {})), UnorderedElementsAre(1, 2, 3, 5, 6, 7));
}

TEST_F(CreationDrawsTest, AForcedTierThatRunsOutCostsNoOtherTierItsWeight) {
  // Tier 2 holds only row 3, so the second forced 2 finds nothing. Draws are random, hence the
  // repeated rounds.
  for (int round = 0; round < 20; ++round) {
    const std::vector<int> hand = Ids(DrawRoots(6, {2, 2}));
    EXPECT_EQ(hand.front(), 3);
    EXPECT_THAT(hand, UnorderedElementsAre(1, 2, 3, 5, 6, 7));
  }
}

// With a wait of 2, rolls 1 and 2 miss and roll 3 hits. That hit counts as 1 and roll 4 as 2, so
// roll 5 hits again.
TEST_F(CreationDrawsTest, PityWaitsItsRollsAndCountsAHitAsTheFirstOfTheNextWait) {
  GiveTalents({{TalentEffectType::SpiritRootProbability, "2,1,6"}});
  Pity pity(TalentEffectType::SpiritRootProbability, 2);
  for (const bool isHit : {false, false, true, false, true})
    EXPECT_EQ(pity.Roll(), std::vector<int>(isHit ? 2 : 0, 6));
}

TEST_F(CreationDrawsTest, PortraitsFollowTheirColumnOrTheForcedTierAndEndTheReel) {
  EXPECT_EQ(DrawPortrait(&face_1_Info::Random)->Type, 1);
  EXPECT_EQ(DrawPortrait(&face_1_Info::Beauty)->Type, 2);
  const roleImage_Info* forced = DrawPortrait(&face_1_Info::Random, {6});
  EXPECT_THAT(Ids(DrawReel(*forced)), AllOf(UnorderedElementsAre(1, 2, 3, 4), ElementsAre(_, _, _, 4)));
}

TEST_F(CreationDrawsTest, TalentsUnlockUpToTheirTotalAndNoMoreThanThereIs) {
  GiveTalents({{TalentEffectType::UnlockLook, "1,9"}, {TalentEffectType::UnlockNewFate, "2"}});
  TalentDataManager::UnlockFate({6});
  // The second round must find the same rows open, so an unlock is not granted again on each draw.
  // Row 7, with Lock 2, stays out.
  for (int round = 0; round < 2; ++round) {
    DrawPortrait(&face_1_Info::Random);
    EXPECT_THAT(TalentDataManager::Data().unlockLooksList, ElementsAre(AnyOf(5, 6)));
    EXPECT_THAT(Ids(DrawNatures(9)), UnorderedElementsAre(1, 2, 3, 5, 6));
    EXPECT_THAT(Ids(DrawFates(9).fates), UnorderedElementsAre(1, 2, 3, 5, 6));
  }
}

TEST_F(CreationDrawsTest, RetainedFatesLeadOneHandAheadOfTheForcedTierAndAreNotDrawnAgain) {
  GiveTalents({{TalentEffectType::FateProbability, "1,1,6"}});
  // ID 99 has no row and is dropped, which leaves a count of 2. Row 7 comes back although its Lock
  // would keep it out of a normal draw.
  TalentDataManager::AddLastRetainFate({7, 99, 1});
  const FateHand first = DrawFates(8);
  EXPECT_EQ(first.retainedCount, 2);
  EXPECT_THAT(Ids(first.fates), ElementsAre(7, 1, 4, AnyOf(2, 3), AnyOf(2, 3)));

  const FateHand second = DrawFates(8);
  EXPECT_EQ(second.retainedCount, 0);
  EXPECT_THAT(Ids(second.fates), UnorderedElementsAre(4, 1, 2, 3));
}

}  // namespace
}  // namespace qingya
