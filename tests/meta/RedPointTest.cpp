/*
 * Checks that the dot on the sign-in button is brought up to date when its panel shows again, and
 * that updating it after the panel is gone does no harm.
 */
#include "data/records/RewardRecords.h"
#include "life/screens/UIMainPanel.h"
#include "meta/RedPointManager.h"
#include "support/GameTest.h"

namespace qingya {
namespace {

class RedDots : public GameTest {
 protected:
  RedDots() { SetUpScreens(); }
};

TEST_F(RedDots, AHiddenDotCatchesUpWhenItShowsAgainAndADestroyedOneIsForgotten) {
  Open<UIMainPanel>().Hide();
  SignDataManager::AddSignDay();
  Open<UIMainPanel>();
  EXPECT_FALSE(Player::Has("sign/redPoint"));

  // A day later a sign-in is due again.
  SkipClock(24 * 3600L);
  Open<UIMainPanel>().Hide();
  Open<UIMainPanel>();
  EXPECT_TRUE(Player::Has("sign/redPoint"));

  UIManager::Destroy<UIMainPanel>();
  Step();
  EXPECT_NO_THROW(RedPointManager::UpdateRedPointEvent(RedPointType::Sign));
}

}  // namespace
}  // namespace qingya
