/*
 * Plays through the errands between two lives, restarts the engine and begins the next life, to
 * show that rewards and purchases are kept and take effect. The constructor prepares the records
 * and opens the home screen; Relaunch repeats the setup without touching those records, so what is
 * seen afterwards comes from what was saved.
 */
#include "data/records/HistoryData.h"
#include "data/records/RewardRecords.h"
#include "data/records/ShopRecords.h"
#include "data/records/TalentData.h"
#include "life/screens/UIGame.h"
#include "life/screens/UIMainPanel.h"
#include "support/RewardScreenTest.h"

namespace qingya {
namespace {

class BetweenLives : public RewardScreenTest {
 protected:
  static constexpr int kTalentPower = 500;

  /// Five lives have ended, which opens every door of the home screen.
  BetweenLives() {
    for (int life = 0; life < 5; ++life) {
      HistoryDataManager::AddPlayCount();
      RinneDataManager::AddPlayCount();
    }
    HistoryDataManager::SetMaxRoleLevel(1);
    // Age 18 is exactly the target of the achievement installed in GoHome, so its reward is ready
    // to claim.
    HistoryDataManager::SetMaxAge(18);
    GoHome();
  }

  // Runs at the start and again after a relaunch, so both sessions work with the same tables. The
  // amounts differ in size, which lets one total show which payment is missing.
  void GoHome() {
    FixtureTables::Install("sign", "SignID,GetType,GetCount\n1,0,1000\n2,0,1");
    FixtureTables::Install("gift", "ID,GetType,GetCount\n1,0,200");
    FixtureTables::Install("m_achieve", "ID,TaskType,TaskParam0,Number\n1,3,18,30");
    FixtureTables::Install("m_goldfinger", "ID,Level,Money,namber,Equip,Probability1\n1,1,100,2,1,1");
    FixtureTables::Install(
        "m_fate", fmt::format("ID,Type,Money,EffectType,EffectParam0,icon\n1,1,10,{},{},talent_power",
                              static_cast<int>(TalentEffectType::InitialStrength), kTalentPower));
    Open<UIMainPanel>();
  }

  void Relaunch() {
    RestartEngine();
    services.Install();
    SetUpScreens();
    GoHome();
  }
};

TEST_F(BetweenLives, WhatIsClaimedAndBoughtOutlastsARestartAndShapesTheNextLife) {
  player.Tap("UIMainPanel/sign");
  Claim("sign_Btn");
  player.Tap("UISign/close");

  player.Tap("UIMainPanel/gift");
  Claim("UIRinneItem_Btn");
  player.Tap("UIRinnePopup/close");

  player.Tap("UIMainPanel/achievement");
  player.Tap("UIHistoryPanel/main");
  Claim("itemGroup/get");
  player.Tap("UIHistoryTaskPanel/close");
  player.Tap("UIHistoryPanel/close");

  player.Tap("UIMainPanel/system");
  player.Tap("UISystemShop/draw");
  player.Tap("UISystemShop/close");

  player.Tap("UIMainPanel/talent");
  player.Tap("UITalent/unLock");

  Relaunch();
  // Sign-in, gift and achievement pay 1230 in all; the draw costs 100 and the talent 10, which
  // leaves 1120.
  EXPECT_EQ(Soul(), 1000 + 200 + 30 - 100 - 10);
  EXPECT_FALSE(Player::Has("UIMainPanel/sign/redPoint") || Player::Has("UIMainPanel/achievement/redPoint"));
  EXPECT_TRUE(RinneDataManager::GetAward(1));
  EXPECT_EQ(SystemShopDataManager::Data().exp, 1);

  player.Tap("UIMainPanel/start");
  player.Tap("UIRoleCreation/next");
  player.Tap("UIRoleCreation/next");
  Wait(1.2f);
  player.Tap("UIRoleCreation/next");
  ASSERT_TRUE(WaitFor<UIGame>());
  // The talent alone gives 500, so the power must exceed it by what the role has of its own.
  EXPECT_GT(GameDataManager::Data().power, kTalentPower);
  EXPECT_EQ(GameDataManager::Data().knapsackData.equipItems.size(), 1u) << "the prize of the draw";
}

}  // namespace
}  // namespace qingya
