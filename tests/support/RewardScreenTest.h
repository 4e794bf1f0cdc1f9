#pragma once

#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "life/screens/UIAwardPopup.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"

namespace qingya {

/// For the screens that hand out rewards: the game after start-up, with scripted videos.
class RewardScreenTest : public GameTest {
 protected:
  RewardScreenTest() {
    services.Install();
    SetUpScreens();
  }

  static int Soul() { return PlayerDataManager::Data().Atma; }
  static int PropCount(int id) {
    const GameItemPtr stack = GameDataManager::GetGameItem(GameItemType::Prop, id);
    return stack ? stack->count : 0;
  }
  static void LeaveKnapsackRoom(int places) {
    GameKnapsackData& knapsack = GameDataManager::Data().knapsackData;
    knapsack.knapsackCount = knapsack.ItemCount() + places;
  }

  void ExpectToast(std::string_view text) {
    EXPECT_TRUE(WaitUntil([&] { return Player::Sees(text); }, 1)) << text;
  }
  /// Taps a control, and dismisses the reward popup that has to follow.
  void Claim(std::string_view path) {
    player.Tap(path);
    ASSERT_TRUE(WaitFor<UIAwardPopup>()) << path;
    UIManager::HideUI<UIAwardPopup>();
    Wait(0.3f);
  }

  FakeServices services;
};

}  // namespace qingya
