#pragma once

#include <string>

#include "data/records/GameData.h"
#include "data/records/GuideData.h"
#include "life/screens/UIGame.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {

/// A newborn whose story is the test's own: two brackets of three plain years, in which nothing else is ever
/// due.
class StoryTest : public GameTest {
 protected:
  StoryTest() {
    services.InstallStarted();
    SetUpScreens();
    StartLife();
    GuideDataManager::FinishGuide(GuideType::BoxGuide);
    SetIntervals(0, 0, 99);
    FixtureTables::Install("zx_1", "ID,Age,Des\na1,1,一岁\na2,2,二岁\na3,3,三岁");
    FixtureTables::Install("zx_2", "ID,Age,Des\na4,4,四岁\na5,5,五岁\na6,6,六岁");
    FixtureTables::Install("main_1", "ID,Age,Des\nm1,1,学步\nm2,2,学话\nm3,3,学字");
    FixtureTables::Install("main_2", "ID,Age,Des\nm4,4,放牛\nm5,5,砍柴\nm6,6,挑水");
    FixtureTables::Install("enter_mj", "ID");
  }

  static void SetIntervals(int battle, int shop, int box) {
    FixtureTables::Install(
        "main",
        fmt::format("ID,FloorLimit,UpperLimit,OutsideZX,OutsideMain,BattleInterval,ShopInterval,BoxInterval\n"
                    "1,1,3,zx_1,main_1,{0},{1},{2}\n2,4,6,zx_2,main_2,{0},{1},{2}",
                    battle, shop, box));
  }

  static GameData& Role() { return GameDataManager::Data(); }

  /// Opens the life screen, which tells the first box by itself.
  UIGame& Begin() {
    Open<UIGame>();
    Settle();
    return Panel<UIGame>();
  }

  void Continue() {
    player.Tap("continueBtn");
    Settle();
  }

  /// Lets boxes arrive and the log scroll to them.
  void Settle() { Wait(0.4f); }

  static std::vector<Node*> Boxes() { return Player::Find("UIGame/scroll/content").Children(); }
  static std::string LastBox() { return Player::TextOf(*Boxes().back()); }

  FakeServices services;
};

}  // namespace qingya
