/*
 * Exercises the screens that look back on people and stories: the directory of roles with their
 * hearts, its popup of past stories, and the record of the current life. A test first fills the
 * fixture tables or the saved records, then opens the screen and reads its texts, images and
 * positions. The directory is opened for lovers or for friends, and the two keep separate cards
 * and separate stories. Videos come from the fake services, which count how many were shown.
 */
#include "data/records/DramaData.h"
#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "life/screens/UIDramaRecord.h"
#include "meta/screens/UIHistoryPanel.h"
#include "meta/screens/UIRecordPopup.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {
namespace {

class RecordPanels : public GameTest {
 protected:
  void SetUp() override {
    SetUpScreens();
    services.InstallStarted();
    StartLife();
  }

  void OpenDirectory(bool isLove) {
    Open<UIRolePanel>([=](UIRolePanel& screen) { screen.Init(isLove); });
  }

  /// Two lovers and one friend, all with the pictures of the first shipped person.
  static void InstallPeople() {
    // The looks are copied into a string before the fixture takes the place of the table that this
    // row comes from.
    const NPC_Info& model = *StaticData::GetInfoList<NPC_Info>().front();
    const std::string looks = fmt::format("{},{},{},{}", model.NameIcon, model.Head, model.Icon, model.Color);
    // The argument fills four cells at once, from NameIcon to Color. Type 0 is a lover and 1 a
    // friend. Only person 1 has the two intimacy shares, 0.5 for the first heart and 0.25 for the
    // second.
    FixtureTables::Install("NPC",
                           fmt::format("ID,Type,Aphorism,NameIcon,Head,Icon,Color,Intimacy1,Intimacy2\n"
                                       "1,0,甲,{0},0.5,0.25\n2,0,乙,{0}\n3,1,丙,{0}",
                                       looks));
  }

  void Give() {
    player.Tap("confirm");
    Wait(0.3f);
  }

  FakeServices services;
};

TEST_F(RecordPanels, ArrowsMoveOnlyAmongTheCardsOnShow) {
  InstallPeople();
  OpenDirectory(true);
  // Left on the first card stays there, and right on the last one does too. The friend, third in
  // the table, is never reached from the lovers.
  for (const auto& [arrow, aphorism] : {std::pair{"leftBtn", "甲"}, {"rightBtn", "乙"}, {"rightBtn", "乙"}}) {
    player.Tap(arrow);
    EXPECT_EQ(Player::TextOf("rolePanel/right"), aphorism);
  }
  OpenDirectory(false);
  player.Tap("rightBtn");
  EXPECT_EQ(Player::TextOf("rolePanel/right"), "丙");
}

TEST_F(RecordPanels, VideoIsWorthWhatTheCurrentHeartSaysUntilAllAreFull) {
  InstallPeople();
  // A heart holds 1000. At 999 the first heart is current, so a video adds 0.5 of 1000 and gives
  // 1499; the second heart is then current and adds 250, which gives 1749.
  NpcDataManager::AddNpcFeel(1, 999);
  OpenDirectory(true);
  Give();
  EXPECT_EQ(NpcDataManager::GetNpcFeel(1), 1499);
  Give();
  EXPECT_EQ(NpcDataManager::GetNpcFeel(1), 1749);
  std::vector<float> fills;
  for (Node* heart : Player::FindAll("heartImage"))
    fills.push_back(heart->GetComponent<Image>()->FillAmount());
  // 1749 fills the first heart and 0.749 of the second, and leaves the other four empty.
  EXPECT_THAT(fills, testing::ElementsAre(1, testing::FloatEq(0.749f), 0, 0, 0, 0));

  // Tops the favour up to 6000, the sum of six hearts. A further try shows a message and no video,
  // so the count stays at 2.
  NpcDataManager::AddNpcFeel(1, 6000 - 1749);
  Give();
  EXPECT_TRUE(Player::Sees("该人物好感度已满"));
  EXPECT_EQ(services.videosShown, 2);
}

TEST_F(RecordPanels, GiftsAreSpentOneAtATimeBeforeAnyVideo) {
  // Each gift is worth 30% of a heart, or 300, so the two raise the favour from 2000 to 2600. The
  // button keeps its gift picture while one is left and then changes to the video.
  FixtureTables::Install("prop", "ID,EffectParam2\n14,30%");
  GameDataManager::AddGameItem(MakeGameItem({.id = 14, .type = GameItemType::Prop, .count = 2}));
  // The first lover is the one whose card the directory opens on, so the gifts go there.
  const int lover = Favour::People(RoleType::Love).front()->ID;
  NpcDataManager::AddNpcFeel(lover, 2000);
  OpenDirectory(true);
  Give();
  EXPECT_TRUE(Player::Sees("好感+30%") && Player::Has("confirm/gift"));
  Shot("UIRolePanel");
  Give();
  EXPECT_EQ(NpcDataManager::GetNpcFeel(lover), 2600);
  EXPECT_TRUE(Player::Has("confirm/ad"));
  EXPECT_EQ(services.videosShown, 0);
}

/// Remembers the first rows of a story sheet.
void Remember(std::vector<DramaEvent>& record, const std::string& table, int count) {
  for (const StoryRow* row : StaticData::GetInfoListIn<StoryRow>(table)) {
    // The age follows from the number of entries already held: 12, 15, 18 and so on. The limit
    // below also applies to the whole record, so entries that were there before count towards it.
    const int age = 12 + 3 * static_cast<int>(record.size());
    if (std::ssize(record) < count) record.push_back({.id = row->ID, .table = table, .date = age});
  }
}

TEST_F(RecordPanels, PopupListsTheStoriesOfItsDirectoryOnAlternateSides) {
  Remember(DramaRecordDataManager::Data().passLoveEvent, "lover", 5);
  OpenDirectory(true);
  player.Tap("check");
  Wait(0.4f);
  const std::vector<Node*> icons = Player::FindAll("UIRecordPopup/icon");
  ASSERT_EQ(icons.size(), 5u);
  // Entries 0, 2 and 4 lie left of the centre, the others right of it.
  for (std::size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i]->Position().x < 0, i % 2 == 0);
  Shot("UIRecordPopup");
  player.Tap("UIRecordPopup/close");
  EXPECT_EQ(UIManager::GetBase<UIRecordPopup>(), nullptr);

  OpenDirectory(false);
  player.Tap("check");
  Wait(0.4f);
  // Only the lovers' stories were filled, so the friends' popup opens without a single entry.
  EXPECT_FALSE(Player::Has("UIRecordPopup/icon"));
  Shot("UIRecordPopup-empty");
}

TEST_F(RecordPanels, LifeRecordShowsMoodAndChoicesAndOutlivesALostRow) {
  FixtureTables::Install("zx_1", "ID,Des,Option1,Option2\na,岔路口,向左,向右\nb,无事");
  GameDataManager::Data().mood = 50;
  // The choice counts from one, so 2 shows the second option. Event "b" has no options and hence
  // no line for a choice. The third entry has no ID to look up: that is logged, but its year still
  // appears in the list.
  DramaRecordDataManager::Data().passMainEvent = {{.id = "a", .table = "zx_1", .date = 7, .selectIndex = 2},
                                                  {.id = "b", .table = "zx_1", .date = 8},
                                                  {.id = "", .table = "zx_1", .date = 9}};
  Open<UIDramaRecord>();
  EXPECT_TRUE(TakeError("ID为空"));
  // A mood of 50 out of 100 gives the bar half its full width.
  EXPECT_FLOAT_EQ(Player::Find("mood/progress").Size().x, 477.74f / 2);
  EXPECT_TRUE(Player::Sees("50%") && Player::Sees("【灵历9年】") && Player::Sees("选择了：向右"));
  EXPECT_EQ(Player::FindAll("selsect").size(), 1u);
  Shot("UIRecordMainPanel");
}

}  // namespace
}  // namespace qingya
