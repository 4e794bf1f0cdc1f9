#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "data/records/LifeReset.h"
#include "data/records/RecordTest.h"
#include "engine/system/Application.h"
#include "engine/system/Time.h"
#include "support/AllRecords.h"

namespace qingya {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsNull;
using testing::NotNull;

class Saving : public RecordTest {
 protected:
  static void AddCrystals(int amount) { PlayerDataManager::AddAtma(AwardSourceType::Test, amount); }
  int CrystalsOnDisk() const { return RecordCodec<PlayerData>::Decode(ReadFile("PlayerData.dat")).Atma; }

  static void ChangeEveryRecord() {
    AccountDataManager::SaveOpenId("道友 \"7\"");
    BoxDataManager::CleanBoxAwardTypeInterval(BoxAwardType::Equip);
    DouYinDataManager::SetAddDesktop();
    DramaDataManager::SetDramaTypeList({DramaType::lover, DramaType::zx});
    DramaRecordDataManager::AddMainRecor({"a", "zx", DramaType::zx, 3, 1});
    DramaRecordDataManager::AddMainRecor({"b", "lover", DramaType::lover, 20});
    EggDataManager::SetSwayGet(true);
    ExperienceDataManager::SaveExitTime();
    ExperienceGameDataManager::SetID(2);
    ExperienceGameDataManager::AddBuff(ExperienceBuff::Speed, 0.1f);
    ExperienceGameDataManager::AddBuff(ExperienceBuff::Power, 1.f / 3);
    FateDataManager::SetFateID({4, 2});
    const GameItemPtr sword = NewEquip(1);
    sword->equipData->affixDataList = {{BattleAffixType::Suck}};
    GameDataManager::AddGameItem(sword);
    GameDataManager::SetBoxGameItem(NewSkill(2));
    GameDataManager::AddMaxSpiritRoot(2);
    GameTaskDataManager::SetTask(3);
    GiftCodeDataManager::AddCode("青崖");
    GoldFingerDataManager::SetShopItemInfo({nullptr, NewProp(1)});
    GuideDataManager::SaveGuideState(GuideType::BoxGuide);
    HandDataManager::SetEffect({true, 0.7f});
    HistoryDataManager::EquipOnceEquip(2, 4);
    HistoryTaskDataManager::ReceiveTask(9);
    KnapsackDataManager::AddGameItem(MakeGameItem({.id = 1, .type = GameItemType::Skin}));
    LifeDataManager::SetMaxRoleLevel(3);
    NpcDataManager::AddNpcFeel(5, 120);
    OptionsDataManager::SetMusicVolume(30);
    AddCrystals(12);
    PropDataManager::AddPropEffect(PropEffectType::GainExp, {.effectValue2 = 0.3f, .time = 2});
    RinneDataManager::SetAward(5, true);
    RoleCreationDataManager::SetCharacterCountTime(5'000'000'000);
    SDKDataManager::SetShowPrivacy(true);
    SignDataManager::AddSignDay();
    SystemShopDataManager::AddShopList(2, {NewProp(3), nullptr});
    TalentDataManager::UnLock(6);
    TimeTravelDataManager::SetShow(true);
    TrackEventDataManager::AddEvent("guide_1");
  }
};

TEST_F(Saving, ABatchIsWrittenThreeScaledSecondsAfterItsFirstChange) {
  AddCrystals(1);
  Wait(2.8f);
  AddCrystals(1);
  GiftCodeDataManager::AddCode("late");
  EXPECT_EQ(CrystalsOnDisk(), 0);
  Wait(0.3f);
  EXPECT_EQ(CrystalsOnDisk(), 2);
  EXPECT_THAT(ReadFile("GiftGode.dat"), HasSubstr("late"));

  Time::SetScale(2);
  AddCrystals(1);
  Wait(1.4f);
  EXPECT_EQ(CrystalsOnDisk(), 2);
  Wait(0.2f);
  EXPECT_EQ(CrystalsOnDisk(), 3);
}

TEST_F(Saving, GoingToTheBackgroundWritesWhatIsPending) {
  AddCrystals(5);
  Application::Instance().onBackground();
  EXPECT_EQ(CrystalsOnDisk(), 5);
}

TEST_F(Saving, ResetAndTheOpenIdDoNotWaitForTheBatch) {
  AddCrystals(5);
  SaveManager::Save();
  AddCrystals(1);
  PlayerDataManager::Reset();
  AccountDataManager::SaveOpenId("guest");

  RestartEngine(Exit::Crash);
  EXPECT_EQ(PlayerDataManager::Data().Atma, 0);
  EXPECT_EQ(AccountDataManager::Data().OpenId, "guest");
}

TEST_F(Saving, EveryRecordIsAsItWasAfterQuittingAndRelaunching) {
  const auto fresh = AllRecords::Snapshot();
  ChangeEveryRecord();
  const auto played = AllRecords::Snapshot();
  for (const auto& [file, text] : played) EXPECT_NE(text, fresh.at(file)) << file;

  RestartEngine();
  EXPECT_EQ(AllRecords::Snapshot(), played);
  EXPECT_THAT(ExperienceGameDataManager::Data().buffDic,
              ElementsAre(std::pair(ExperienceBuff::Speed, 0.1f), std::pair(ExperienceBuff::Power, 1.f / 3)));
  EXPECT_THAT(GoldFingerDataManager::Data().shopItemInfos, ElementsAre(IsNull(), NotNull()));
}

TEST_F(Saving, AnUnreadableFileIsSetAsideAndTheOthersAreLeftAlone) {
  const auto fresh = AllRecords::Snapshot();
  ChangeEveryRecord();
  RestartEngine();
  auto expected = AllRecords::Snapshot();

  for (auto& [file, text] : expected) {
    const std::string half = text.substr(0, text.size() / 2);
    text = fresh.at(file);
    for (const std::string& damage : {half, std::string("\xff\x01garbage"), std::string("[1,2]")}) {
      RestartEngine();
      WriteFile(file, damage);
      ASSERT_EQ(AllRecords::Snapshot(), expected) << file;
      EXPECT_TRUE(TakeError(fs::path(file).stem().string() + "存档读取错误，重置该存档:"));
      EXPECT_EQ(ReadFile(file + ".bad"), damage);
      EXPECT_EQ(ReadFile(file), text);
    }
  }
}

TEST_F(Saving, AFieldOfTheWrongShapeMakesTheFileUnreadable) {
  for (const char* text : {R"({"age":"ten"})", R"({"age":1.5})", R"({"age":4294967296})", R"({"isRevive":2})",
                           R"({"spiritRoot":[]})", R"({"knapsackData":{"gameItems":{}}})"}) {
    EXPECT_ANY_THROW(RecordCodec<GameData>::Decode(text)) << text;
  }
}

TEST_F(Saving, AMissingFieldKeepsItsDefault) {
  WriteFile("GameData.dat", R"({"age":7,"retired":1,"knapsackData":{"equipItems":[null]}})");
  const GameData& role = GameDataManager::Data();
  EXPECT_EQ(role.age, 7);
  EXPECT_EQ(role.mood, 100);
  EXPECT_EQ(role.knapsackData.knapsackCount, 30);
  EXPECT_THAT(role.knapsackData.equipItems, IsEmpty());
}

TEST_F(Saving, AFailedWriteHoldsUpNoOtherAndIsTriedAgain) {
  AddCrystals(5);
  GiftCodeDataManager::AddCode("behind");
  fs::create_directory(PathOf("PlayerData.dat.tmp"));
  Wait(3.1f);
  EXPECT_TRUE(TakeError("PlayerData存档写入失败"));
  EXPECT_EQ(CrystalsOnDisk(), 0);
  EXPECT_THAT(ReadFile("GiftGode.dat"), HasSubstr("behind"));

  fs::remove(PathOf("PlayerData.dat.tmp"));
  Wait(3.1f);
  EXPECT_EQ(CrystalsOnDisk(), 5);
}

TEST_F(Saving, PlayGoesOnWithoutAWritableFolderAndIsSavedOnceThereIsOne) {
  fs::remove(dataFolder);
  std::ofstream(dataFolder) << "a file in the folder's place";
  AddCrystals(5);
  Wait(7);
  EXPECT_TRUE(TakeError("存档写入失败"));

  fs::remove(dataFolder);
  Wait(3.1f);
  EXPECT_EQ(CrystalsOnDisk(), 5);
}

TEST_F(Saving, AProcessKilledWhileSavingLeavesEveryRecordReadable) {
  ChangeEveryRecord();
  for (int round = 0; round < 20; ++round) {
    RestartEngine();
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      alarm(10);  // It must not outlive a test that fails to kill it.
      for (;;) {
        GameDataManager::AddAge(1);
        AddCrystals(1);
        SaveManager::Save();
      }
    }
    usleep(1000 + 370 * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    EXPECT_GE(PlayerDataManager::Data().Atma, 12);
    EXPECT_EQ(GameDataManager::Data().knapsackData.ItemCount(), 1);
  }
}

TEST_F(Saving, TheLifeResetKeepsOnlyLastingRecordsAndSystemPropsAndWritesAtOnce) {
  FixtureTables::Install("prop", "ID,Type\n1,0\n2,2");
  const auto fresh = AllRecords::Snapshot();
  ChangeEveryRecord();
  GiveFates({{FateEffectType::Speed, "0.5"}});
  GameDataManager::AddGameItem(NewProp(1));
  GameDataManager::AddGameItem(NewProp(2, 4));
  ASSERT_EQ(FateDataManager::GetValue(FateEffectType::Speed), 0.5f);

  auto expected = AllRecords::Snapshot();
  for (const std::string name : {"FateData", "HandData", "BoxData", "DramaData", "GameTask", "GoldFingerData",
                                 "TimeTravelData", "PropData", "ExperienceData", "ExperienceGameData"}) {
    expected[name + ".dat"] = fresh.at(name + ".dat");
  }
  expected["GameData.dat"] = RecordCodec<GameData>::Encode({.knapsackData = {.gameItems = {NewProp(2, 4)}}});
  expected["DramaRecordData.dat"] =
      RecordCodec<DramaRecordData>::Encode({.passLoveEvent = DramaRecordDataManager::Data().passLoveEvent});

  ResetLifeRecords();
  EXPECT_EQ(FateDataManager::GetValue(FateEffectType::Speed), 0);
  RestartEngine(Exit::Crash);
  EXPECT_EQ(AllRecords::Snapshot(), expected);
}

}  // namespace
}  // namespace qingya
