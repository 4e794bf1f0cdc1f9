/*
 * Checks the list of realms: what a card shows, and what entry costs. The first challenge is free;
 * after a run the next is free again once the cooldown since the saved exit time is over, and
 * until then entry takes a video. The tests move the wall clock with SkipClock and then run some
 * frames, so that the open list can catch up.
 */
#include "realm/RealmTest.h"
#include "realm/screens/UIExperience.h"
#include "realm/screens/UIExperiencePopup.h"
#include "support/FixtureTables.h"

namespace qingya {
namespace {

using RealmList = RealmTest;
using testing::Contains;
using testing::HasSubstr;

TEST_F(RealmList, ALockedCardCanBeReadButNotEnteredAndIsUpToDateWhenTheListReopens) {
  Open<UIExperiencePopup>();
  Wait(1);
  Shot("UIExperiencePopup");
  player.Tap("UIExperienceItem[1]/name");
  Wait(0.3f);
  EXPECT_TRUE(Player::Sees("需要金丹境界解锁"));
  EXPECT_FALSE(Player::Has("go"));
  player.Tap("UIExperiencePopup/close");

  GameDataManager::SetRoleLevel(13);
  Open<UIExperiencePopup>();
  EXPECT_TRUE(Player::Has("UIExperienceItem[1]/light"));
  EXPECT_TRUE(Player::Has("UIExperienceItem[1]/go"));
  EXPECT_THAT(Player::TextOf("enemyLevel"), HasSubstr("元婴"));
}

// The table holds nothing but row 7, so 4321 can come from no other row than the card's own.
TEST_F(RealmList, WithoutARowForTheRealmACardRecommendsItsOwnPower) {
  FixtureTables::Install("experience", "ID,Level,BossID,BattleNum\n7,5,nobody,4321");
  Open<UIExperiencePopup>();
  EXPECT_THAT(Player::TextOf("recommend"), HasSubstr("4321"));
}

// Starting from the warning costs no video, and the run begins with the full health of the
// character's battle values.
TEST_F(RealmList, AWeakCharacterIsWarnedAndMayGoAnywayForFree) {
  GameDataManager::SetProperty(1, 1, 1, 1);
  TapGo();
  Wait(1.5f);
  Shot("UIExperienceFighting");
  player.Tap("UIExperienceFighting/start");
  ASSERT_TRUE(WaitFor<UIExperience>());
  EXPECT_EQ(Run().hp, GameDataManager::GetRoleBattleInfo().hp);
  EXPECT_EQ(services.videosShown, 0);
  EXPECT_THAT(services.tracked, Contains("lv:secret_times_1_1"));
}

// UseCount and SaveExitTime leave the state of a run just finished. The video is shown but closed
// early, so no run may begin and the id stays 0.
TEST_F(RealmList, UntilTheFreeChallengeReturnsEntryTakesAWholeVideo) {
  MakeMighty();
  ExperienceDataManager::UseCount();
  ExperienceDataManager::SaveExitTime();
  services.video = FakeServices::Video::ClosedEarly;
  TapGo();
  Wait(1);
  EXPECT_EQ(services.videosShown, 1);
  EXPECT_EQ(Run().id, 0);
  EXPECT_TRUE(Player::Sees("后\n免费挑战"));
  Shot("RealmListCoolingDown");

  // The list stays open, so the countdown and the video mark must go without a reopening.
  SkipClock(ExperienceDataManager::kCooldownSeconds);
  Wait(0.6f);
  EXPECT_FALSE(Player::Sees("免费挑战"));
  EXPECT_FALSE(Player::Has("go/ad"));
}

// The exit time lies in 2099, and a plain difference would lock the challenge for decades. The
// wait is held to ten minutes from now instead: two seconds short of it the challenge is still
// locked, and two seconds later it is free.
TEST_F(RealmList, AnExitStampedYearsAheadFreesTheChallengeTenMinutesAfterTheClockWentBack) {
  ExperienceDataManager::UseCount();
  AtAFarLaterDate(ExperienceDataManager::SaveExitTime);
  Open<UIExperiencePopup>();
  EXPECT_TRUE(Player::Sees("10 : 00后\n免费挑战"));
  SkipClock(ExperienceDataManager::kCooldownSeconds - 2);
  Wait(0.6f);
  EXPECT_FALSE(ExperienceDataManager::IsChallenge());
  SkipClock(2);
  Wait(0.6f);
  EXPECT_TRUE(ExperienceDataManager::IsChallenge());
  EXPECT_FALSE(Player::Sees("免费挑战"));
}

// The table has a header and no rows. The free challenge must survive the failed entry, so a map
// has to be found before anything is used up.
TEST_F(RealmList, WithoutAMapNothingIsSpent) {
  FixtureTables::Install("experience_dt", "ID");
  MakeMighty();
  TapGo();
  EXPECT_TRUE(TakeError("的地图"));
  EXPECT_TRUE(ExperienceDataManager::IsChallenge());
}

}  // namespace
}  // namespace qingya
