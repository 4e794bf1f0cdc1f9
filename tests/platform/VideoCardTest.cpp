/*
 * Plays the offline video card that SDKManager::ShowVideo opens: the reward is paid when the card
 * is closed, and only if the countdown has run out by then.
 */
#include "platform/local/VideoCard.h"

#include "engine/system/Time.h"
#include "platform/SDKManager.h"
#include "support/GameTest.h"

namespace qingya {
namespace {

class OfflineVideo : public GameTest {
 protected:
  OfflineVideo() { SetUpScreens(); }

  void Request() {
    SDKManager::ShowVideo(VideoType::gift, [this] { ++rewards; });
  }

  int rewards = 0;
};

TEST_F(OfflineVideo, PaysOnClosingAfterTheCountdownWhileGameTimeStandsStill) {
  // A scale other than 1 shows that closing brings back the earlier speed instead of resetting it.
  Time::SetScale(2);
  const double gameTime = Time::Now();
  Request();
  Wait(1.2f);
  EXPECT_EQ(Player::TextOf("countdown"), "2");
  Shot("video_waiting");
  Wait(2);
  Shot("video_earned");
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Time::Now(), gameTime);

  player.Tap("claimVideo");
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Time::Scale(), 2);
  EXPECT_FALSE(Player::Has("VideoCard"));
}

TEST_F(OfflineVideo, ClosingEarlyPaysNothingAndTheNextOneStartsAfresh) {
  Request();
  Wait(VideoCard::kSeconds - 0.5f);
  player.Tap("closeVideo");
  // This runs past the end of the countdown, so a closed card that still paid would be noticed.
  Wait(1);
  EXPECT_EQ(rewards, 0);

  Request();
  Wait(VideoCard::kSeconds + 0.1f);
  player.Tap("closeVideo");
  EXPECT_EQ(rewards, 1);
}

TEST_F(OfflineVideo, RefusedSecondRequestDoesNotCostTheFirstItsReward) {
  Request();
  Wait(VideoCard::kSeconds + 0.1f);
  // This callback fails the test if it runs; the refusal must also leave the first callback in
  // place.
  SDKManager::ShowVideo(VideoType::sign_up, [] { ADD_FAILURE(); });
  player.Tap("closeVideo");
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace qingya
