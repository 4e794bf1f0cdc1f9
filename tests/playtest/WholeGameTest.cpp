#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>

#include "data/records/RecordNames.h"
#include "playtest/Journal.h"
#include "playtest/SteadyPlayer.h"
#include "support/AllRecords.h"

namespace qingya {
namespace {

namespace fs = std::filesystem;
using Exit = PlayRun::Exit;
using Files = std::map<std::string, std::string>;
using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

/// The shipped game in the steady player's hands, some way into its first life.
class WholeGame : public testing::Test {
 protected:
  static constexpr int kSeed = 7;

  WholeGame() {
    run.isTiming = false;
    run.frameSeconds = 0.1f;
  }
  void SetUp() override { ASSERT_TRUE(PlayOn(25)); }
  void TearDown() override { EXPECT_THAT(run.errors, IsEmpty()); }

  /// False when the story does not move on that many times.
  [[nodiscard]] bool PlayOn(int storySteps) {
    journal.ExpectProgress();
    while (journal.StorySteps() < storySteps && !journal.IsStalled() && run.errors.empty()) steady.Act();
    return journal.StorySteps() >= storySteps;
  }

  Files ReadRecordFiles() const {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(run.dataFolder)) {
      if (entry.path().extension() != ".dat" && entry.path().extension() != ".bad") continue;
      std::ifstream file(entry.path());
      files[entry.path().filename()].assign(std::istreambuf_iterator<char>(file), {});
    }
    return files;
  }

  void WriteFolder(const Files& files) const {
    fs::remove_all(run.dataFolder);
    fs::create_directory(run.dataFolder);
    for (const auto& [name, text] : files) std::ofstream(fs::path(run.dataFolder) / name) << text;
  }

  /// A copy of this process plays on, saving all the while, until it is killed.
  void PlayInAProcessThatIsKilled(int microseconds) {
    const pid_t game = fork();
    ASSERT_NE(game, -1);
    if (game == 0) {
      alarm(30);  // It must not outlive a test that fails to kill it.
      run.onFrame = &SaveManager::Save;
      while (true) steady.Act();
    }
    usleep(microseconds);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it died by itself";
  }

  PlayRun run{kSeed};
  Journal journal{run, false};
  SteadyPlayer steady{run, kSeed};
};

TEST_F(WholeGame, QuittingAndRelaunchingLosesNothing) {
  for (int round = 0; round < 4; ++round) {
    const Files played = AllRecords::Snapshot();
    run.Restart(Exit::Clean, 0);
    EXPECT_EQ(AllRecords::Snapshot(), played);
    ASSERT_TRUE(PlayOn(30));
  }
}

TEST_F(WholeGame, AGameKilledAtAnyMomentCanBePlayedOn) {
  // Between two files of a batch the year plan can get out of step with the age; what does not fit is
  // skipped.
  run.expectedErrors = {"配置，年龄", "随机集合数量为0"};
  Dice dice(kSeed);
  for (int round = 0; round < 8; ++round) {
    PlayInAProcessThatIsKilled(dice.Below(300'000));
    run.Restart(Exit::Crash, 0);
    AllRecords::Snapshot();  // Reads every file; an unreadable one is an error.
    ASSERT_TRUE(PlayOn(3));
  }
}

TEST_F(WholeGame, ADamagedRecordIsSetAsideAndTheGameGoesOnWithTheOthers) {
  const Files sound = AllRecords::Snapshot();
  int turn = 0;
  for (const auto& [name, text] : sound) {
    SCOPED_TRACE(name);
    const std::array<std::string, 3> damages{"\xff\x01garbage", text.substr(0, text.size() / 2), "[1,2]"};
    Files files = sound;
    files[name] = damages[turn++ % damages.size()];
    run.expectedErrors = {fs::path(name).stem().string() + "存档读取错误"};
    run.Restart(Exit::Crash, 0, [&] { WriteFolder(files); });
    run.Wait(0.5f);
    AllRecords::Snapshot();  // Some records are not read until they are needed.

    Files found = ReadRecordFiles();
    files[name + ".1.bad"] = std::exchange(files[name], found[name]);
    EXPECT_EQ(found.size(), files.size());
    for (const auto& [file, expected] : files) EXPECT_EQ(found[file], expected) << file;
    ASSERT_TRUE(PlayOn(2));
  }
}

/// The saved numbers that play does arithmetic with, each set to the same extreme in one edited save.
Files WithEveryNumberAt(Files files, std::int64_t number, std::int64_t stamp) {
  const std::map<std::string, std::vector<std::string>> numbers{
      {"GameData.dat",
       {"roleLevel", "roleExp", "power", "physique", "wisdom", "agility", "age", "fortune", "mood",
        "fairyStone", "startAge"}},
      {"HistoryData.dat", {"playCount", "maxRoleLevel", "maxAge", "maxBattle", "maxPower", "showVideoCount"}},
      {"LifeData.dat", {"maxRoleLevel"}},
      {"DramaData.dat", {"passDramaCount", "shopInterval", "battleInterval"}},
      {"BoxData.dat", {"boxExp", "boxDramaInterval", "boxEquipInterval", "boxPropInterval"}},
      {"PlayerData.dat", {"Atma"}},
      {"SignData.dat", {"signDay"}},
      {"RineeData.dat", {"playCount", "vipProgress", "resetProgress"}},
      {"SystemData.dat", {"level", "exp"}},
      {"ExperienceData.dat", {"count"}},
      {"OptionsData.dat", {"MusicVolume", "SoundVolume"}},
      {"GameTask.dat", {"progress"}}};
  const std::map<std::string, std::vector<std::string>> stamps{
      {"HistoryData.dat", {"lastDay", "lastSoulDay"}},
      {"SignData.dat", {"lastSignTime"}},
      {"RineeData.dat", {"openTime", "lastVipTime"}},
      {"SystemData.dat", {"lastTime"}},
      {"ExperienceData.dat", {"time"}},
      {"RoleCreationData.dat", {"CharacterCountTime", "SpiritRootCountTime"}}};
  const auto set = [&files](const auto& fields, std::int64_t value) {
    for (const auto& [file, names] : fields) {
      for (const std::string& name : names) {
        const std::regex saved(fmt::format(R"("{}":-?[0-9.e+]+)", name));
        files.at(file) = std::regex_replace(files.at(file), saved, fmt::format(R"("{}":{})", name, value));
      }
    }
  };
  set(numbers, number);
  set(stamps, stamp);
  // The worn equipment's quality, and the ages and types of the remembered story events.
  Json role = Json::parse(files.at("GameData.dat"));
  for (Json& equip : role["knapsackData"]["equipItems"]) equip["quality"] = number;
  files.at("GameData.dat") = role.dump();
  Json story = Json::parse(files.at("DramaRecordData.dat"));
  for (const char* list : {"passMainEvent", "passFreendEvent"}) {
    for (Json& event : story[list]) event["date"] = event["type"] = number;
  }
  files.at("DramaRecordData.dat") = story.dump();
  return files;
}

TEST_F(WholeGame, AnEditedSavesNumbersAreBroughtIntoTheGamesRangesAndPlayGoesOn) {
  constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
  constexpr std::int64_t kStampMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kStampMax = std::numeric_limits<std::int64_t>::max();
  // A year plan saved at one age and resumed at another runs out of rows; what does not fit is skipped.
  run.expectedErrors = {"配置，年龄", "随机集合数量为0"};
  const Files sound = AllRecords::Snapshot();
  for (const auto& [number, stamp] :
       {std::pair{kIntMin, kStampMin}, {-1, -1}, {0, 0}, {1'000'000'000, kStampMax}, {kIntMax, kStampMax}}) {
    SCOPED_TRACE(number);
    run.Restart(Exit::Crash, 0, [&] { WriteFolder(WithEveryNumberAt(sound, number, stamp)); });
    AllRecords::Snapshot();  // Reads every record, some before the sheets are there.
    ASSERT_TRUE(run.FinishLaunch()) << "the sheets never loaded";
    const GameData& role = GameDataManager::Data();
    for (const GameItemPtr& equip : role.knapsackData.equipItems)
      EXPECT_THAT(equip->quality, AllOf(Ge(1), Le(6))) << "within EquipLevelInfo, as a player first sees it";
    ASSERT_TRUE(PlayOn(journal.StorySteps() + 1));
    EXPECT_THAT(role.roleLevel, AllOf(Ge(1), Le(36)));
    EXPECT_THAT(role.age, AllOf(Ge(0), Le(240)));
    EXPECT_THAT(role.startAge, AllOf(Ge(0), Le(role.age)));
    EXPECT_THAT(role.fortune, AllOf(Ge(-GameData::kMaxFortune), Le(GameData::kMaxFortune)));
    EXPECT_THAT(role.mood, AllOf(Ge(0), Le(GameData::kMaxMood)));
    EXPECT_GE(role.fairyStone, 0);
    EXPECT_THAT(HistoryDataManager::Data().maxRoleLevel, AllOf(Ge(0), Le(9)));
    EXPECT_THAT(LifeDataManager::Data().maxRoleLevel, AllOf(Ge(0), Le(9)));
    EXPECT_GE(PlayerDataManager::Data().Atma, 0);
    EXPECT_THAT(SignDataManager::Data().lastSignTime, AllOf(Ge(0), Le(253402300799)));
    EXPECT_GE(RoleCreationDataManager::Data().SpiritRootCountTime, 0);
    run.SwitchAway();  // Every correction is on disk by now.
    // A few years of play, into a life of its own once this one has ended.
    ASSERT_TRUE(PlayOn(journal.StorySteps() + 40));
  }
}

TEST_F(WholeGame, ASwitchAwayLeavesTheFolderAsAPlayersPlayDoes) {
  // Records that play has not needed yet have no file, and the check of a switch away makes none.
  const auto unsaved = [] {
    std::vector<std::string_view> names;
    for (const RecordName& record : RecordNames()) {
      if (!RecordFile::Exists(record.name)) names.push_back(record.name);
    }
    return names;
  };
  const std::vector<std::string_view> before = unsaved();
  ASSERT_FALSE(before.empty()) << "play has needed every record: the test shows nothing";
  run.SwitchAway();
  EXPECT_EQ(unsaved(), before);
}

TEST_F(WholeGame, TheLifeAfterALostCharacterIsToldFromItsBeginning) {
  DramaDataManager::SetDramaTypeList({DramaType::zx, DramaType::main});  // The old life has one year planned.
  run.Restart(Exit::Clean, 0, [this] { fs::remove(fs::path(run.dataFolder) / "GameData.dat"); });
  while (GameDataManager::Data().age < 12 && journal.lives.empty()) ASSERT_TRUE(PlayOn(1));
}

TEST_F(WholeGame, WithoutAWritableFolderPlayGoesOnAndIsSavedOnceThereIsOne) {
  run.expectedErrors = {"存档写入失败"};
  run.Restart(Exit::Clean, 0, [this] {
    fs::remove_all(run.dataFolder);
    std::ofstream(run.dataFolder) << "a file in the folder's place";
  });
  ASSERT_TRUE(PlayOn(25));

  fs::remove(run.dataFolder);
  run.expectedErrors.clear();
  run.Wait(2 * SaveManager::kBatchSeconds);
  const Files played = AllRecords::Snapshot();
  run.Restart(Exit::Crash, 0);
  EXPECT_EQ(AllRecords::Snapshot(), played);
}

TEST_F(WholeGame, GoingRoundInCirclesIsAStall) {
  journal.ExpectProgress();
  for (int second = 0; second < 65; ++second) {
    EXPECT_TRUE(second > 55 || !journal.IsStalled());
    PlayerDataManager::Data().Atma = second % 2;
    run.Wait(0.95f);
  }
  EXPECT_TRUE(journal.IsStalled());
}

}  // namespace
}  // namespace qingya
