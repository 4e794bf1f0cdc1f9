/*
 * Checks the boxes that do more than tell a line: choices with trials, options paid by a video,
 * realm offers, pictures and the staged event popup, and then the lottery reel and the loading
 * mask. Most story tests install a small table whose rows point to each other by ID, with an
 * option's effect columns naming the row that follows. An open choice holds the story, so a tap on
 * continue that adds nothing is itself one of the checks.
 */
#include "data/records/DramaData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "life/DramaManager.h"
#include "life/StoryTest.h"
#include "life/screens/LoadingMaskUI.h"
#include "life/screens/UIDramaPopup.h"
#include "life/screens/UILotteryPopup.h"
#include "realm/screens/UIExperiencePopup.h"

namespace qingya {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

using StoryBox = StoryTest;

TEST_F(StoryBox, ChoiceHoldsTheStoryThenRunsItsTrialAndFollowUp) {
  // Option 2 tests attribute 2, power, against 10 and goes to won or lost. The power of 9 set
  // below falls short, so lost follows, and its reward 6:-10 takes mood from 100 to 90.
  FixtureTables::Install("zx_1",
                         "ID,Age,Des,Option1,Option2,TestAttribute2,OptionEffect2_W,OptionEffect2_F,Reward\n"
                         "a1,1,巨石挡路,绕开,推开,2:10,won,lost\nwon,0,石头滚了\nlost,0,腰闪了,,,,,,6:-10");
  Role().power = 9;
  Begin();
  // The choice is still open, so this tap must leave the log at its one box.
  Continue();
  ASSERT_THAT(Boxes(), SizeIs(1));

  player.TapText("推开");
  Settle();
  ASSERT_THAT(Boxes(), SizeIs(3));
  EXPECT_EQ(Player::TextOf(*Boxes()[0]), "1岁：\n巨石挡路");
  EXPECT_EQ(Player::TextOf(*Boxes()[1]), "推开\n（当前力量9<10，失败）");
  // The row lost has Age 0, yet its box is headed with the year the life is in.
  EXPECT_EQ(LastBox(), "1岁：\n腰闪了\n【心情-10】");
  EXPECT_EQ(Role().mood, 90);
  // Options are counted from 1 in the record, so the second one is stored as 2.
  EXPECT_EQ(DramaRecordDataManager::Data().passMainEvent.front().selectIndex, 2);
  Continue();
  EXPECT_THAT(LastBox(), HasSubstr("学步"));
}

TEST_F(StoryBox, WithoutAFirstOptionThereIsNoChoiceAndNoPopup) {
  // Options are recognised by the first column. With that one empty the row counts as plain text
  // in spite of Option2 and the picture, and the next tap goes on.
  FixtureTables::Install("zx_1", "ID,Age,Des,Option2,Inset\na1,1,无事,多余,story_ferry");
  Begin();
  Continue();
  EXPECT_THAT(LastBox(), HasSubstr("学步"));
}

TEST_F(StoryBox, NpcVideoOptionCountsOnlyOncePaidAndTheOthersStayOpen) {
  FixtureTables::Install(
      "lover",
      "ID,Des,npcID,Option1,Option2,Option3,OptionAD1,OptionAD2,OptionEffect2_W\n"
      "l1,她把剑横在膝上，问你借半个月亮。,1,连夜去摘,陪她坐到天亮,假装没有听见,1,1,l2\nl2,天亮了");
  Begin();
  // Tells the row directly, without waiting for a year to bring it up.
  DramaManager::ShowTextBoxInfo("lover", "l1");
  Settle();
  Shot("TextBoxADItem");
  // A video closed early must not count as an answer: the choice stays open, continue adds
  // nothing, and the other option can still be taken.
  services.video = FakeServices::Video::ClosedEarly;
  player.TapText("连夜去摘");
  Continue();
  EXPECT_THAT(Boxes(), SizeIs(3));

  services.video = FakeServices::Video::Pays;
  player.TapText("陪她坐到天亮");
  Settle();
  EXPECT_THAT(LastBox(), HasSubstr("天亮了"));
  // The event carries the table and the row of the choice.
  EXPECT_THAT(services.tracked, Contains("lv:plot_trip_lover_l1"));
  EXPECT_THAT(Player::FindAll("TextBoxADItem/optionItem"), SizeIs(3));
  // Once an option has been paid for, the others remain visible but can no longer be tapped.
  EXPECT_FALSE(Player::Find("TextBoxADItem/optionItem[2]").GetComponent<Button>()->IsInteractable());
}

TEST_F(StoryBox, RealmOfferReplacesOneAgeEventOfALevelAndOpensTheList) {
  FixtureTables::Install("enter_mj", "ID,Level,Des,Option1,Option2,npcID\n1,1,秘境开了,进去,算了,1");
  Begin();
  // The offer for level 1 stands where the event of age 1 would be. After it come the main event
  // of that year and then 二岁, so the offer is not repeated while the level stays the same.
  EXPECT_FALSE(Player::Sees("一岁"));
  player.TapText("进去");
  ASSERT_TRUE(WaitFor<UIExperiencePopup>());
  UIManager::HideUI<UIExperiencePopup>();
  Settle();
  Continue();
  Continue();
  EXPECT_THAT(LastBox(), HasSubstr("二岁"));
}

TEST_F(StoryBox, PictureTakesItsOwnSizeUnlessBothSidesAreGiven) {
  Begin();
  DramaManager::ShowText("你突破至练气境中期！");
  // A picture reward may carry a width and a height. The first gives just a width, which is
  // ignored, so the picture keeps its 420 by 240. The third gives both and is shown at 210 by 120,
  // in a frame 10 higher than itself.
  DramaManager::GetReward({"15:story_peach:100", "15:bg_life", "15:story_ferry:210:120"}, ',', true);
  Settle();
  EXPECT_EQ(Player::Find("imageBg[0]/icon").Size(), (Vec2{420, 240}));
  EXPECT_EQ(Player::Find("imageBg[1]/icon").Size(), (Vec2{420, 1334}));
  EXPECT_EQ(Player::Find("imageBg[2]/icon").Size(), (Vec2{210, 120}));
  EXPECT_EQ(Player::Find("imageBg[2]").Size().y, 130);
}

TEST_F(StoryBox, EventPopupIsStagedAnewForEachRowWithAPicture) {
  FixtureTables::Install(
      "zx_1",
      "ID,Age,Inset,Inset_T,L_Name,R_Name,Des,Option1,Option2,Option3,OptionEffect1_W\n"
      "a1,1,story_ferry,渡口问剑,1,999,她在渡口等了三天，见你来了，只把剑往船头一放：“过河，还是过招？”,过招,"
      "过河,"
      "先吃碗面再说,b\n"
      "b,0,story_peach,桃花树下,2,0,你输得很快。醒来时有人在给你上药，笑得十分可疑。,道谢,装睡");
  Begin();
  ASSERT_TRUE(WaitFor<UIDramaPopup>());
  // The options cannot be tapped while the scene is being staged, hence the wait before the first
  // choice.
  EXPECT_FALSE(Player::CanTap("optionsGroup/optionItem"));
  Wait(3);
  // The name number 999 stands for the player, shown as 你.
  EXPECT_EQ(Player::TextOf("rightName"), "你");
  EXPECT_FALSE(Player::Has("middleRole"));
  Shot("UIDramaPopup");

  // The first option has no trial and leads straight to row b. That row names one person, who
  // takes the middle, so the popup has to clear away the name on the right.
  player.Tap("optionsGroup[0]/optionItem");
  Wait(3);
  EXPECT_TRUE(Player::Has("middleRole"));
  EXPECT_FALSE(Player::Has("rightName"));
  EXPECT_THAT(Player::FindAll("optionsGroup"), SizeIs(2));
  Shot("UIDramaPopupAlone");

  player.TapText("装睡");
  Settle();
  // The last answer leads nowhere further, so the popup closes and the chosen option is written to
  // the log.
  EXPECT_FALSE(UIManager::IsShown<UIDramaPopup>());
  EXPECT_EQ(LastBox(), "装睡");
  DramaManager::ShowImage("story_peach", {});
  Settle();
  Shot("TextBoxItem");
}

using Reel = StoryTest;

TEST_F(Reel, StopsWithTheTargetOnTheMarkAndThenFinishesOnce) {
  // The targets cover the first, the last and an inner entry, with list lengths on both sides of
  // five, where the number of copies changes.
  for (const auto& [entries, target] : {std::pair{2, 0}, {3, 2}, {5, 1}, {6, 5}}) {
    auto rows = StaticData::GetInfoList<luckInfo_Info>();
    rows.resize(entries);
    int finishes = 0;
    Open<UILotteryPopup>().InitLuck(rows, target, [&] { ++finishes; });
    // A frame that is partly transparent marks the moment after the reel has stopped and before it
    // reports the end, so the position can be checked while the popup is still open.
    const auto isFlashing = [](const Node* frame) { return frame->Alpha() < 1; };
    ASSERT_TRUE(
        WaitUntil([&] { return std::ranges::any_of(Player::FindAll("UILotteryItem/bg"), isFlashing); }));

    const std::vector<Node*> slots = Player::FindAll("UILotteryItem");
    // Short lists are repeated more often to fill the strip: 2 entries make 8 slots and 3 make 12,
    // but 5 make 10 and 6 make 12.
    EXPECT_THAT(slots, SizeIs(entries < 5 ? 4 * entries : 2 * entries));
    const auto onMark =
        std::ranges::find_if(slots, [](const Node* slot) { return std::abs(slot->WorldPosition().x) < 1; });
    ASSERT_NE(onMark, slots.end());
    EXPECT_EQ(Player::TextOf(**onMark), rows[target]->Name);
    EXPECT_NEAR(Player::Find("pointerUp").Rotation(), 0, 0.1f);
    // The callback waits until the flashing is over, and two seconds later it has run exactly
    // once.
    EXPECT_EQ(finishes, 0);
    if (entries == 6) Shot("UILotteryPopup");

    Wait(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(UIManager::IsShown<UILotteryPopup>());
  }
}

TEST_F(Reel, ShowsPortraitsWithTheirOddsAndClosesOnASingleEntry) {
  const auto portraits = StaticData::GetInfoList<roleImage_Info>();
  UILotteryPopup& reel = Open<UILotteryPopup>();
  reel.Init(portraits, 7, {});
  // Odds are rounded to one decimal of a percent: both 0.12468 and 0.12532 become 12.5%.
  reel.UpdateQuality({0.4f, 0.25f, 0.12468f, 0.12532f, 0.07f, 0.03f});
  Wait(2.2f);
  EXPECT_TRUE(Player::Sees("12.5%"));
  Shot("UILotteryPopupOdds");

  // With a single entry there is nothing to spin, so the popup closes at once. The long wait at
  // the end would catch a callback that arrives late.
  reel.Init({portraits.front()}, 0, [] { FAIL(); });
  EXPECT_FALSE(UIManager::IsShown<UILotteryPopup>());
  Wait(7);
}

using LoadingMask = StoryTest;

TEST_F(LoadingMask, WaitThatEndedEarlyClosesItOnce) {
  // Says that the wait is over before the mask opens, so the mask hides straight away. The flag is
  // used up by that, and the second opening stays visible.
  LoadingMaskUI::SetIsClose(true);
  EXPECT_TRUE(Open<LoadingMaskUI>().isHide);
  Open<LoadingMaskUI>().SetLoadingDes("正在推演天机……");
  EXPECT_TRUE(UIManager::IsShown<LoadingMaskUI>());
  Shot("LoadingMaskUI");
}

}  // namespace
}  // namespace qingya
