/*
 * Exercises saving against a real folder: batches, kills between two steps, damaged files, foreign
 * things in a file's place and several copies of the game at once. A test changes records through
 * their managers, has them written by the batch timer or by SaveManager::Save, then relaunches and
 * compares records, raw files, log lines and notices. Failures come from RecordFile::SetStepProbe,
 * whose function is called at the steps of reading and writing, and other copies and killed games
 * are forked processes. Records load on first use, so a test that plants a file does it after a
 * relaunch and before the record is first touched.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <fmt/ranges.h>

#include "data/records/LifeReset.h"
#include "data/records/LoadedRecords.h"
#include "data/records/RecordHooks.h"
#include "data/records/RecordNames.h"
#include "data/records/RecordTest.h"
#include "data/records/SaveManager.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/SaveFolder.h"
#include "engine/system/Time.h"
#include "meta/GiftCodes.h"
#include "platform/local/LocalAnalytics.h"
#include "support/AllRecords.h"
#include "support/CutShort.h"
#include "support/TemporaryFolder.h"

namespace qingya {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsNull;
using testing::NotNull;

// Adds to RecordTest the means to relaunch, to look at the folder as it is on disk and to run
// other processes on it. Those processes come from fork and end by _exit or by a signal, so they
// never run the cleaning up that belongs to the test itself.
class Saving : public RecordTest {
 protected:
  // Changes the record in memory; the file follows with the next batch or Save, which is why tests
  // compare this with CrystalsOnDisk.
  static void AddCrystals(int amount) { PlayerDataManager::AddAtma(AwardSourceType::Test, amount); }
  // Decodes the file afresh and leaves the loaded record out of it, so it tells what a save has
  // really written.
  int CrystalsOnDisk() const { return RecordCodec<PlayerData>::Decode(ReadFile("PlayerData.dat")).Atma; }

  /// Restarts and listens again to what the saves tell the player.
  void Relaunch(Exit exit = Exit::Clean) {
    // The restart does not empty `notices`, so a test that counts what it is told clears the list
    // itself. The other listeners of RecordTest are not connected again here.
    RestartEngine(exit);
    RecordHooks::Instance().SetTellPlayer([this](const std::string& text) { notices.push_back(text); });
  }

  /// The folder's entries, but for the lock file that a run makes where it is missing.
  std::vector<std::string> FilesOnDisk() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
      if (entry.path().filename() != SaveFolder::kLockFile) names.push_back(entry.path().filename());
    }
    // A directory iterator promises no order, and the tests compare the list with ElementsAre and
    // ==, which do.
    std::ranges::sort(names);
    return names;
  }

  /// Every file of the folder with its text, and every other entry with nothing.
  std::map<std::string, std::string> Contents() const {
    // The regular-file check keeps a pipe from being opened, since a read would wait for a writer
    // that does not exist. It follows links, so a link to a file appears with its target's text.
    std::map<std::string, std::string> contents;
    for (const std::string& file : FilesOnDisk())
      contents[file] = fs::is_regular_file(PathOf(file)) ? ReadFile(file) : "";
    return contents;
  }

  /// Another copy of the game: a process that takes the folder with `take` and holds it until it is killed;
  /// -1 when it could not take it.
  static pid_t StartAnotherCopy(bool (*take)()) {
    // The child sends one byte through the pipe, whether `take` succeeded, and then sleeps,
    // because what it holds lasts as long as the process does. The parent's read waits for that
    // byte, so by the time this returns the folder is already held and the test needs no delay.
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t other = fork();
    if (other == 0) {
      // The alarm ends the child after ten seconds should the test stop before it reaches
      // StopCopy.
      alarm(10);
      const bool isHeld = take();
      if (write(ready[1], &isHeld, 1) != 1) _exit(1);
      pause();
      _exit(0);
    }
    bool isHeld = false;
    const bool isTold = other != -1 && read(ready[0], &isHeld, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    if (isTold && isHeld) return other;
    // A child that could not take the folder is killed and reaped here, so a caller that gets -1
    // has no process left to stop.
    if (other != -1) StopCopy(other);
    return -1;
  }

  static void StopCopy(pid_t other) {
    // SIGKILL leaves the child no chance to tidy up, as in a real kill. Waiting for it matters:
    // once waitpid returns, the kernel has closed the child's files and with them dropped its
    // locks, so the next launch can take the folder.
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
  }

  /// What an earlier version of the game did to hold the folder: it set aside what stood at this file and was
  /// not a file, without following it, and locked the file, made when missing.
  static bool LockAsAnEarlierVersion() {
    const fs::path folder = Application::Instance().DataFolder();
    const fs::path path = folder / SaveFolder::kLockFile;
    std::error_code error;
    // symlink_status looks at the entry itself. With plain status a link to a regular file would
    // pass for a file and stay where it is.
    if (const fs::file_type type = fs::symlink_status(path, error).type();
        type != fs::file_type::regular && type != fs::file_type::not_found) {
      int counter = 1;
      // Takes the first free number: with qingya.lock.1.bad present, the entry moves to
      // qingya.lock.2.bad and the older one is not replaced.
      while (fs::symlink_status(folder / fmt::format("qingya.lock.{}.bad", counter), error).type() !=
             fs::file_type::not_found) {
        ++counter;
      }
      fs::rename(path, folder / fmt::format("qingya.lock.{}.bad", counter), error);
    }
    // O_NOFOLLOW makes the open fail on a link, and fstat then checks the opened file instead of
    // the path, which may have changed since. LOCK_NB turns a lock held elsewhere into an
    // immediate false. The descriptor stays open on purpose of the lock, which would end with it.
    const int lock = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    struct stat status {};
    return lock != -1 && fstat(lock, &status) == 0 && S_ISREG(status.st_mode) &&
           flock(lock, LOCK_EX | LOCK_NB) == 0;
  }

  /// Runs `play` in a process of its own as a player would, and gives back what it says; the superuser lists
  /// any folder, so it runs as nobody then, and the data folder is given to nobody first.
  std::string AsAPlayer(const std::function<std::string()>& play) const {
    constexpr uid_t kNobody = 65534;
    // Needs root to give the folder away, so it happens before the fork, while the parent still
    // has those rights. A failure comes back as text, like every other failure of this function.
    if (geteuid() == 0 && chown(dataFolder.c_str(), kNobody, kNobody) != 0) return "the folder stays root's";
    int said[2];
    if (pipe(said) != 0) return "no pipe";
    const pid_t player = fork();
    if (player == 0) {
      close(said[0]);
      alarm(60);
      // The group goes first: after setuid the process is no longer root and may not change its
      // group any more.
      if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(1);
      // Linux clears this flag when a process changes its user, and the process's own entries
      // under /proc then belong to root. Setting it again gives the child access to them.
      prctl(PR_SET_DUMPABLE, 1);
      const std::string text = play();
      // The text has to go out in one write; a shorter one ends the child with 1, which the parent
      // adds to what it returns.
      const bool isSaid = write(said[1], text.data(), text.size()) == std::ssize(text);
      _exit(isSaid ? 0 : 1);
    }
    // The parent must close its own writing end, or the read loop below would never see the end of
    // the stream, even after the child is gone.
    close(said[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got = 0; player != -1 && (got = read(said[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(got));
    close(said[0]);
    int status = 0;
    if (player == -1 || waitpid(player, &status, 0) != player) return "no player";
    // The raw wait status is shown, not the exit code: a child that left with _exit(1) is reported
    // as 256, and one killed by a signal shows that signal's number in the low bits.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += fmt::format(" (it ended with {})", status);
    return text;
  }

  /// Launches on an empty folder and saves these crystals.
  void StartOverWith(int crystals) {
    // The folder is replaced between two launches. The first ends the run that used the old
    // folder, and the second starts one that knows nothing but the new: a run whose folder was
    // deleted does not save into one made again at the same path.
    Relaunch();
    fs::remove_all(dataFolder);
    fs::create_directory(dataFolder);
    Relaunch();
    AddCrystals(crystals);
    SaveManager::Save();
  }

  // Gives every record a content that differs from a fresh one, which the round-trip test checks
  // file by file. A new record needs a line here, or that test fails for it. Later tests also rely
  // on some of the amounts.
  static void ChangeEveryRecord() {
    // Quotes and characters beyond ASCII must both survive the text format.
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
    // Neither 0.1 nor a third has an exact binary form, so they come back equal only when enough
    // digits are written.
    ExperienceGameDataManager::AddBuff(ExperienceBuff::Power, 1.f / 3);
    FateDataManager::SetFateID({4, 2});
    const GameItemPtr sword = NewEquip(1);
    sword->equipData->affixDataList = {{BattleAffixType::Suck}};
    // The one item that the knapsack counts; the skill below goes into the box instead. The test
    // that kills a saving process expects exactly this count of 1.
    GameDataManager::AddGameItem(sword);
    GameDataManager::SetBoxGameItem(NewSkill(2));
    GameDataManager::AddMaxSpiritRoot(2);
    GameTaskDataManager::SetTask(3);
    GiftCodeDataManager::AddCode("青崖");
    // An empty place in this list has to stay a place: after a relaunch the test looks for null
    // first and the item second.
    GoldFingerDataManager::SetShopItemInfo({nullptr, NewProp(1)});
    GuideDataManager::SaveGuideState(GuideType::BoxGuide);
    HandDataManager::SetEffect({true, 0.7f});
    HistoryDataManager::EquipOnceEquip(2, 4);
    HistoryTaskDataManager::ReceiveTask(9);
    KnapsackDataManager::AddGameItem(MakeGameItem({.id = 1, .type = GameItemType::Skin}));
    LifeDataManager::SetMaxRoleLevel(3);
    NpcDataManager::AddNpcFeel(5, 120);
    OptionsDataManager::SetMusicVolume(30);
    // The floor for the test that kills a saving process: crystals are only added there, so any
    // sound file holds at least 12.
    AddCrystals(12);
    PropDataManager::AddPropEffect(PropEffectType::GainExp, {.effectValue2 = 0.3f, .time = 2});
    RinneDataManager::SetAward(5, true);
    // Larger than a 32-bit int can hold, so a narrowing anywhere on the way to the file and back
    // would show.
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
  // The second change comes 2.8 seconds after the first and must not restart the count. With 0.3
  // more the total is 3.1 seconds from the first change, and both crystals and the gift code are
  // written together.
  Wait(2.8f);
  AddCrystals(1);
  GiftCodeDataManager::AddCode("late");
  EXPECT_EQ(CrystalsOnDisk(), 0);
  Wait(0.3f);
  EXPECT_EQ(CrystalsOnDisk(), 2);
  EXPECT_THAT(ReadFile("GiftGode.dat"), HasSubstr("late"));

  // Wait counts unscaled seconds: at scale 2, 1.4 of them make 2.8 scaled seconds, still short of
  // three, and 0.2 more make 3.2.
  Time::SetScale(2);
  AddCrystals(1);
  Wait(1.4f);
  EXPECT_EQ(CrystalsOnDisk(), 2);
  Wait(0.2f);
  EXPECT_EQ(CrystalsOnDisk(), 3);
}

TEST_F(Saving, GoingToTheBackgroundWritesWhatIsPending) {
  AddCrystals(5);
  // No time passes between the change and this call, so the batch timer cannot be what wrote the
  // file.
  Application::Instance().onBackground();
  EXPECT_EQ(CrystalsOnDisk(), 5);
}

TEST_F(Saving, ResetAndTheOpenIdDoNotWaitForTheBatch) {
  AddCrystals(5);
  // Puts 5 on disk first. Had the reset waited for its batch, the crash below would lose it and
  // the relaunch would find 5 instead of 0.
  SaveManager::Save();
  AddCrystals(1);
  PlayerDataManager::Reset();
  AccountDataManager::SaveOpenId("guest");

  // Exit::Crash drops what is still pending, where a clean exit would write it, so whatever is
  // found afterwards was already on disk.
  RestartEngine(Exit::Crash);
  EXPECT_EQ(PlayerDataManager::Data().Atma, 0);
  EXPECT_EQ(AccountDataManager::Data().OpenId, "guest");
}

TEST_F(Saving, EveryRecordIsAsItWasAfterQuittingAndRelaunching) {
  const auto fresh = AllRecords::Snapshot();
  ChangeEveryRecord();
  const auto played = AllRecords::Snapshot();
  // Without this check a record that ChangeEveryRecord missed would pass the round trip by merely
  // being fresh on both sides.
  for (const auto& [file, text] : played) EXPECT_NE(text, fresh.at(file)) << file;

  RestartEngine();
  EXPECT_EQ(AllRecords::Snapshot(), played);
  EXPECT_THAT(ExperienceGameDataManager::Data().buffDic,
              ElementsAre(std::pair(ExperienceBuff::Speed, 0.1f), std::pair(ExperienceBuff::Power, 1.f / 3)));
  EXPECT_THAT(GoldFingerDataManager::Data().shopItemInfos, ElementsAre(IsNull(), NotNull()));
}

TEST_F(Saving, ADamagedFileIsSetAsideUnderANameOfItsOwnEachTimeAndThePlayerIsTold) {
  const auto fresh = AllRecords::Snapshot();
  ChangeEveryRecord();
  Relaunch();
  auto expected = AllRecords::Snapshot();

  // `expected` starts as the played state and is brought up to date file by file: a damaged record
  // starts over, so its entry becomes the fresh text, while the files not reached yet must still
  // match what was played. Half of the good text is taken before the entry is replaced.
  for (auto& [file, text] : expected) {
    const std::string half = text.substr(0, text.size() / 2);
    const std::string name = fs::path(file).stem().string();
    text = fresh.at(file);
    std::vector<std::string> damages;
    // Three kinds of damage: a record cut off in the middle, bytes that are no JSON, and sound
    // JSON of the wrong shape, a list where a record is an object.
    for (const std::string& damage : {half, std::string("\xff\x01garbage"), std::string("[1,2]")}) {
      Relaunch();
      WriteFile(file, damage);
      damages.push_back(damage);
      notices.clear();
      // Taking the snapshot reads the records, and that is what finds the damage, sets the file
      // aside and writes a fresh one.
      ASSERT_EQ(AllRecords::Snapshot(), expected) << file;
      EXPECT_TRUE(TakeError(name + "存档读取错误，重置该存档:"));
      // Earlier copies are compared again after each new damage, so a copy that overwrote the one
      // before it would be caught: after the third, copies 1, 2 and 3 hold the three damages in
      // order.
      for (std::size_t copy = 1; copy <= damages.size(); ++copy) {
        EXPECT_EQ(ReadFile(fmt::format("{}.{}.bad", file, copy)), damages[copy - 1]) << file;
      }
      EXPECT_EQ(ReadFile(file), text);
      EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr(file + " 读取错误，已重置。\n失去了"),
                                             HasSubstr(fmt::format("失去了{}。", LostWith(name))),
                                             HasSubstr(fmt::format("{}.{}.bad", file, damages.size())),
                                             HasSubstr(dataFolder))));
    }
  }
}

TEST_F(Saving, AnOversizedOrDeeplyNestedFileIsSetAsideWithoutBeingHeldInMemory) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::string deep(100'000, '[');
  // The padded text would decode to five crystals, so finding 0 shows that its length alone turned
  // it away. The bare nesting is never closed, whereas the one in a field is balanced and
  // therefore well-formed JSON.
  const std::vector<Case> cases = {
      // A record that would be sound but for its length, which no save reaches.
      {"padded past the largest record", R"({"Atma":5})" + std::string(RecordFile::kLargestRecordBytes, ' ')},
      {"nested lists", deep},
      {"nested lists in a field", R"({"Atma":)" + deep + std::string(deep.size(), ']') + "}"},
  };
  // Counts across the cases, because the folder is not emptied between them and the copies are
  // numbered 1, 2 and 3.
  int copy = 0;
  for (const Case& test : cases) {
    Relaunch();
    WriteFile("PlayerData.dat", test.text);
    EXPECT_EQ(PlayerDataManager::Data().Atma, 0) << test.name;
    EXPECT_TRUE(TakeError("PlayerData存档读取错误，重置该存档:")) << test.name;
    EXPECT_EQ(fs::file_size(PathOf(fmt::format("PlayerData.dat.{}.bad", ++copy))), test.text.size())
        << test.name;
  }
}

TEST_F(Saving, OnlyTheOldestSetAsideCopiesArePruned) {
  WriteFile("PlayerData.dat.bad", "set aside by an earlier version");
  // Two launches more than the limit: copies 1 and 2 have to go, and 3 up to the limit plus 2
  // stay, which is exactly the limit. The unnumbered copy from the start stays beside them and
  // does not use up a place.
  for (int launch = 1; launch <= RecordFile::kKeptCopies + 2; ++launch) {
    Relaunch();
    WriteFile("PlayerData.dat", fmt::format("damage {}", launch));
    EXPECT_EQ(PlayerDataManager::Data().Atma, 0);
    EXPECT_TRUE(TakeError("PlayerData存档读取错误"));
  }
  std::vector<std::string> expected = {"PlayerData.dat", "PlayerData.dat.bad"};
  for (int launch = 3; launch <= RecordFile::kKeptCopies + 2; ++launch) {
    expected.push_back(fmt::format("PlayerData.dat.{}.bad", launch));
    EXPECT_EQ(ReadFile(expected.back()), fmt::format("damage {}", launch));
  }
  // Names sort as text, where 10 comes before 3, while the loop added them by number.
  std::ranges::sort(expected);
  EXPECT_EQ(FilesOnDisk(), expected);
}

TEST_F(Saving, ASaveWhoseBytesCannotBeReadStaysByteForByteAndIsNotWrittenOver) {
  struct Case {
    const char* name;
    std::function<void()> makeUnreadable;
  };
  const std::vector<Case> cases = {
      {"a failing disk",
       [] {
         // Fails the read itself, not the parsing. Bytes that could not be read may still be good,
         // so this must not be handled like damage, where the file is renamed and replaced.
         RecordFile::SetStepProbe([](RecordFile::Step step, const std::string& file) {
           if (step == RecordFile::Step::ReadBytes && file.ends_with("PlayerData.dat"))
             throw std::system_error(EIO, std::generic_category());
         });
       }},
  };
  for (const Case& test : cases) {
    Relaunch();
    PlayerDataManager::Reset();
    AddCrystals(7);
    SaveManager::Save();
    const std::string before = ReadFile("PlayerData.dat");

    Relaunch();
    // Comes after the relaunch and before the first use of the record, since the probe has to be
    // in place when the file is read.
    test.makeUnreadable();
    notices.clear();
    EXPECT_EQ(PlayerDataManager::Data().Atma, 0) << test.name;
    EXPECT_TRUE(TakeError("PlayerData存档无法打开")) << test.name;
    EXPECT_THAT(notices, ElementsAre(HasSubstr("PlayerData.dat 无法读取"))) << test.name;
    // The record now lives in memory alone. A change, a reset, which otherwise writes at once, and
    // a save are tried in turn, and none of them may reach the file that still holds 7.
    AddCrystals(3);
    GiftCodeDataManager::AddCode(test.name);
    PlayerDataManager::Reset();
    SaveManager::Save();
    EXPECT_THAT(ReadFile("GiftGode.dat"), HasSubstr(test.name)) << "the other records are saved";

    Relaunch(Exit::Crash);
    EXPECT_EQ(ReadFile("PlayerData.dat"), before) << test.name;
    EXPECT_EQ(PlayerDataManager::Data().Atma, 7) << test.name;
    EXPECT_THAT(FilesOnDisk(), testing::Not(Contains(HasSubstr(".bad"))));
  }
}

TEST_F(Saving, AFieldOfTheWrongShapeMakesTheFileUnreadable) {
  // The text 2.0 is refused although its value is whole: a number written with a fraction is no
  // integer here. In the same way 2 is no truth value, and a list and an object do not pass for
  // one another.
  for (const char* text : {R"({"age":"ten"})", R"({"age":1.5})", R"({"age":2.0})", R"({"isRevive":2})",
                           R"({"spiritRoot":[]})", R"({"knapsackData":{"gameItems":{}}})"}) {
    EXPECT_ANY_THROW(RecordCodec<GameData>::Decode(text)) << text;
  }
}

TEST_F(Saving, ANumberBeyondAnIntIsBroughtIntoRangeAndTheRestOfTheRecordKept) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // The values are picked so that plain narrowing would show: 4294967296 is 2 to the 32nd and
  // would wrap to 0, and 18446744073709551615 would become -1. The number of thirty digits fits no
  // 64-bit integer, and 2147483647 is the last value that needs no correction.
  const std::vector<std::pair<const char*, int>> cases = {
      {"4294967296", kMost},
      {"18446744073709551615", kMost},
      {"-9223372036854775808", kLeast},
      {"123456789012345678901234567890", kMost},
      {"-1e30", kLeast},
      {"2147483647", kMost},
  };
  for (const auto& [number, age] : cases) {
    const std::string text =
        fmt::format(R"({{"age":{},"mood":7,"knapsackData":{{"knapsackCount":{}}}}})", number, number);
    // The codec alone, since loading then brings the age into the game's own range as well.
    const GameData decoded = RecordCodec<GameData>::Decode(text);
    EXPECT_EQ(decoded.age, age) << number;
    EXPECT_EQ(decoded.knapsackData.knapsackCount, age) << number;
    EXPECT_EQ(decoded.mood, 7) << number;

    Relaunch();
    WriteFile("GameData.dat", text);
    const GameData& role = GameDataManager::Data();
    // The age is left out here, since loading also holds it to the game's own range; the
    // knapsack's count and the mood still show that the record was loaded and not replaced by a
    // fresh one.
    EXPECT_EQ(role.knapsackData.knapsackCount, age) << number;
    EXPECT_EQ(role.mood, 7) << number;
    EXPECT_FALSE(fs::exists(PathOf("GameData.dat.1.bad"))) << number;
  }
  // The warning names the record and the field within it.
  EXPECT_TRUE(HasLogged("存档数值超出范围，取2147483647:GameData.age=4294967296"));
  EXPECT_TRUE(HasLogged("存档数值超出范围，取2147483647:GameData.knapsackData.knapsackCount=4294967296"));
}

TEST_F(Saving, AMissingFieldKeepsItsDefault) {
  // The knapsack is present but lacks its count, so defaults have to hold inside a nested object
  // too and not just when the whole object is missing. The null in the list is dropped instead of
  // being kept as an empty item.
  WriteFile("GameData.dat", R"({"age":7,"retired":1,"knapsackData":{"equipItems":[null]}})");
  const GameData& role = GameDataManager::Data();
  EXPECT_EQ(role.age, 7);
  EXPECT_EQ(role.mood, 100);
  EXPECT_EQ(role.knapsackData.knapsackCount, 30);
  EXPECT_THAT(role.knapsackData.equipItems, IsEmpty());
}

TEST_F(Saving, AFailedWriteHoldsBackItsWholeBatchAndIsTriedAgain) {
  AddCrystals(5);
  GiftCodeDataManager::AddCode("behind");
  // A full disk is damage from outside: a warning, not a fault of the game.
  RecordFile::SetStepProbe([](RecordFile::Step step, const std::string& file) {
    // Fails the player's temporary alone. The gift code's file could have been written, yet it
    // must stay old as well: half a batch could leave a code used up without its reward, or the
    // reverse.
    if (step == RecordFile::Step::WroteTemporary && file.ends_with("PlayerData.dat.tmp"))
      throw std::system_error(ENOSPC, std::generic_category());
  });
  Wait(3.1f);
  EXPECT_TRUE(HasLogged("PlayerData存档写入失败，同批2个存档都未写入"));
  EXPECT_EQ(CrystalsOnDisk(), 0);
  EXPECT_THAT(ReadFile("GiftGode.dat"), testing::Not(HasSubstr("behind")));
  EXPECT_THAT(FilesOnDisk(), testing::Not(Contains(HasSubstr(".tmp"))));
  EXPECT_THAT(notices, ElementsAre(HasSubstr("存档保存失败：磁盘空间不足")));

  RecordFile::SetStepProbe({});
  // Nothing changes between the failure and this wait, so the failed batch has to come up again by
  // itself.
  Wait(3.1f);
  EXPECT_EQ(CrystalsOnDisk(), 5);
  EXPECT_THAT(ReadFile("GiftGode.dat"), HasSubstr("behind"));
}

/// A game with a window, which writes its batches on a thread of their own.
class SavingWithAWindow : public Saving {
 protected:
  SavingWithAWindow() {
    // This flag is what moves the writing to another thread, so it is set before a test saves
    // anything.
    Application::Instance().hasWindow = true;
    // A record made afresh is written alone, at once: these are, before the probes.
    PlayerDataManager::Data();
    GiftCodeDataManager::Data();
  }

  /// Frames, with real time between them for the writing, until `condition` holds; false if it never does.
  bool FramesUntil(const std::function<bool()>& condition) {
    // Step lets the game thread pick up what the writer has finished, and the short sleep gives
    // the writer time to run. The condition is asked once more after the loop, so one that comes
    // true at the very end of the five seconds still counts.
    for (const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !condition() && std::chrono::steady_clock::now() < limit;) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }
};

TEST_F(SavingWithAWindow, FramesGoOnWhileABatchIsWrittenAndQuittingWaitsForIt) {
  std::promise<void> letGo;
  const std::shared_future<void> isLetGo = letGo.get_future().share();
  // Set on the writing thread and polled on the game thread, hence atomic.
  std::atomic<bool> isWriting = false;
  std::thread::id writer;
  RecordFile::SetStepProbe([&](RecordFile::Step step, const std::string&) {
    // The exchange lets just the first temporary wait; later ones, including those of the batch
    // written on quitting, find the flag already set and pass.
    if (step != RecordFile::Step::WroteTemporary || isWriting.exchange(true)) return;
    writer = std::this_thread::get_id();
    // Long enough for a write on the game thread to fail the test rather than hang it.
    isLetGo.wait_for(std::chrono::seconds(2));
  });
  AddCrystals(5);
  SaveManager::Save();
  ASSERT_TRUE(FramesUntil([&] { return isWriting.load(); }));
  EXPECT_NE(writer, std::this_thread::get_id());
  // Three frames go by while the writer is held. If saving blocked the game thread, the file would
  // hold the crystals by now.
  Step(3);
  EXPECT_EQ(CrystalsOnDisk(), 0) << "the batch is still being written";

  letGo.set_value();
  // This crystal arrives while the first batch is still being written, so it cannot be part of it.
  // Quitting has to wait for that batch and then write another: 5 and 1 make 6.
  AddCrystals(1);
  Application::Instance().onQuit();
  EXPECT_EQ(CrystalsOnDisk(), 6);
  // The probe refers to this test's local variables and has to go before they do.
  RecordFile::SetStepProbe({});
}

TEST_F(SavingWithAWindow, AFailedBatchIsLoggedAndToldOnTheGameThreadAndWrittenAgain) {
  const std::thread::id game = std::this_thread::get_id();
  std::vector<std::pair<std::thread::id, std::string>> heard;
  // Keeps the thread beside each line, because the failure happens on the writer but has to be
  // reported from the game thread.
  Log::SetListener(
      [&](Log::Level, const std::string& line) { heard.emplace_back(std::this_thread::get_id(), line); });
  std::vector<std::thread::id> toldOn;
  RecordHooks::Instance().SetTellPlayer([&](const std::string& text) {
    toldOn.push_back(std::this_thread::get_id());
    notices.push_back(text);
  });
  RecordFile::SetStepProbe([](RecordFile::Step step, const std::string&) {
    if (step == RecordFile::Step::WroteTemporary) throw std::system_error(ENOSPC, std::generic_category());
  });
  AddCrystals(5);
  GiftCodeDataManager::AddCode("behind");
  SaveManager::Save();
  ASSERT_TRUE(FramesUntil([&] { return !notices.empty(); }));
  EXPECT_THAT(notices, ElementsAre(HasSubstr("存档保存失败：磁盘空间不足")));
  // Checks the count as well as the thread: told exactly once, by the game thread.
  EXPECT_THAT(toldOn, ElementsAre(game));
  EXPECT_THAT(heard, Contains(testing::Pair(game, HasSubstr("同批2个存档都未写入"))));
  EXPECT_EQ(CrystalsOnDisk(), 0);

  RecordFile::SetStepProbe({});
  // Starts the retry; the writing itself then happens on the other thread, so frames are still
  // needed until the recovery is logged.
  Wait(3.1f);
  // Heard once the whole batch is written, and not before.
  ASSERT_TRUE(FramesUntil(
      [&] { return std::ranges::count(heard, std::pair(game, std::string("存档恢复写入"))) == 1; }));
  EXPECT_EQ(CrystalsOnDisk(), 5);
  EXPECT_THAT(ReadFile("GiftGode.dat"), HasSubstr("behind"));
  for (const auto& [thread, line] : heard) EXPECT_EQ(thread, game) << line;
  // The recovery is a matter for the log; the player gets no second notice.
  EXPECT_THAT(notices, testing::SizeIs(1));
}

TEST_F(Saving, PlayGoesOnWithoutAWritableFolderAndIsSavedOnceThereIsOne) {
  // fs::remove takes away a folder only when it is empty, which holds here because no record has
  // been used yet.
  fs::remove(dataFolder);
  std::ofstream(dataFolder) << "a file in the folder's place";
  AddCrystals(5);
  // Seven seconds leave room for more than one attempt at a batch, so several failures happen and
  // one notice must cover them.
  Wait(7);
  AddCrystals(1);
  Wait(7);
  EXPECT_TRUE(TakeError("存档写入失败"));
  EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr("存档保存失败：存档位置被其他文件占用"),
                                         HasSubstr("一直尝试保存"), HasSubstr(dataFolder))))
      << "told once, however often it fails";

  // Nobody makes the folder here: the game does so itself at the next attempt. That is open to it
  // because this run has not used a folder yet, unlike a run whose folder was deleted under it.
  fs::remove(dataFolder);
  Wait(3.1f);
  EXPECT_EQ(CrystalsOnDisk(), 6);
  EXPECT_THAT(notices, testing::SizeIs(1));
}

TEST_F(Saving, ABatchStoppedAfterAnyOfItsStepsIsFoundWholeOrNotAtAllAndItsGiftPaysOnce) {
  // A kill at a chosen step: the child process ends there, without any cleaning up.
  constexpr int kStopped = 3;
  // Separate exit codes let the parent tell a child stopped at its step from one that got through.
  // Both differ from EXIT_FAILURE, which stands for an exception and fails the test.
  constexpr int kFinished = 4;
  const auto claim = [] {
    // What redeeming a code does to the records, without its screens.
    PlayerDataManager::AddAtma(AwardSourceType::GiftCode, 50);
    GiftCodeDataManager::AddCode("good");
  };
  // GiftCodes::Refusal looks the code up, so the sheet must hold it; it is installed again after
  // the relaunches that come before a claim or a check.
  FixtureTables::Install("giftCode", "ID,Award\ngood,0:0:50");
  GameDataManager::AddAge(2);
  GiftCodeDataManager::AddCode("other");
  AddCrystals(0);
  SaveManager::Save();
  const std::vector<std::string> before = FilesOnDisk();
  // The state that every round starts from. It is put back at the end of a round, so each stop is
  // tried on the same files.
  std::map<std::string, std::string> beforeTexts;
  for (const std::string& file : before) beforeTexts[file] = ReadFile(file);

  int stop = 0;
  // Round n stops the child at step n, counted from 0, and the loop ends with the first child that
  // has no step left to be stopped at. The test thus covers new steps without being told how many
  // there are.
  for (bool isFinished = false; !isFinished; ++stop) {
    Relaunch(Exit::Crash);
    FixtureTables::Install("giftCode", "ID,Award\ngood,0:0:50");
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      int step = 0;
      RecordFile::SetStepProbe([&](RecordFile::Step kind, const std::string&) {
        // Reads are not counted, as they change nothing on disk; the test on their kind comes
        // first, so they do not advance the counter. _exit skips destructors and buffers, just as
        // a kill would.
        if (kind != RecordFile::Step::ReadBytes && step++ == stop) _exit(kStopped);
      });
      try {
        claim();
        GameDataManager::AddAge(1);
        SaveManager::Save();
      } catch (...) {
        _exit(EXIT_FAILURE);
      }
      _exit(kFinished);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), EXIT_FAILURE);
    isFinished = WEXITSTATUS(status) == kFinished;

    Relaunch(Exit::Crash);
    FixtureTables::Install("giftCode", "ID,Award\ngood,0:0:50");
    // The crystals decide which side of the batch was found, and the age and the gift code then
    // have to agree: 50 goes with age 3 and a used code, 0 with age 2 and a code still open.
    const bool isAfter = PlayerDataManager::Data().Atma == 50;
    EXPECT_TRUE(isAfter || PlayerDataManager::Data().Atma == 0) << "stop " << stop;
    EXPECT_EQ(GameDataManager::Data().age, isAfter ? 3 : 2) << "stop " << stop;
    EXPECT_EQ(GiftCodes::Refusal("good").has_value(), isAfter) << "stop " << stop;
    // The first record read after the launch has either finished the batch or dropped it, so the
    // folder holds the same names as before, whatever the step.
    EXPECT_EQ(FilesOnDisk(), before) << "stop " << stop << ": no temporary or list is left";
    // Does what the player would do next. If the batch was lost the code can be claimed again, and
    // if it was kept it is refused, so both ways end at 50 and not at 0 or 100.
    if (!GiftCodes::Refusal("good")) claim();
    EXPECT_EQ(PlayerDataManager::Data().Atma, 50) << "stop " << stop;
    EXPECT_TRUE(isAfter || !isFinished);

    // A crash and not a clean exit, because the claim just repeated is still pending and must not
    // be written over the files restored here.
    Relaunch(Exit::Crash);
    for (const auto& [file, text] : beforeTexts) WriteFile(file, text);
  }
  // `stop` also counts the last round, in which nothing was stopped: eight steps make nine rounds.
  // A low number would mean that the probe missed steps and the loop proved little.
  EXPECT_GE(stop, 6) << "three temporaries, the list, three renames and its removal";
}

TEST_F(Saving, LeftoverTemporariesAreClearedAtLaunch) {
  AddCrystals(4);
  SaveManager::Save();
  // There is no batch.commit, so this temporary was never part of a published batch and its 99
  // must not be taken. The list's own temporary proves nothing either, since it had not got its
  // final name.
  WriteFile("PlayerData.dat.tmp", R"({"Atma":99})");
  WriteFile("batch.commit.tmp", "PlayerData\n");
  WriteFile("notes.tmp", "the player's own");
  Relaunch(Exit::Crash);
  EXPECT_EQ(PlayerDataManager::Data().Atma, 4);
  EXPECT_THAT(FilesOnDisk(), ElementsAre("PlayerData.dat", "notes.tmp")) << "only the game's own go";
  EXPECT_TRUE(HasLogged("未写完的一批存档已放弃"));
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
    // Waits from 1000 microseconds in the first round to 8030 in the last, so that the kills fall
    // at different points of the saving loop.
    usleep(1000 + 370 * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    // The parent has used no record since its restart, so these reads load from disk, finish or
    // drop the interrupted batch and show what the killed child left.
    EXPECT_GE(PlayerDataManager::Data().Atma, 12);
    EXPECT_EQ(GameDataManager::Data().knapsackData.ItemCount(), 1);
  }
}

TEST_F(Saving, TheLifeResetKeepsOnlyLastingRecordsAndSystemPropsAndWritesAtOnce) {
  // Two props of different types: the reset must drop item 1 and keep item 2 with its count of 4.
  FixtureTables::Install("prop", "ID,Type\n1,0\n2,2");
  const auto fresh = AllRecords::Snapshot();
  ChangeEveryRecord();
  // Replaces the fates set before with a single one whose value is known, so the check after the
  // reset can tell that its effect is gone along with the record.
  GiveFates({{FateEffectType::Speed, "0.5"}});
  GameDataManager::AddGameItem(NewProp(1));
  GameDataManager::AddGameItem(NewProp(2, 4));
  ASSERT_EQ(FateDataManager::GetValue(FateEffectType::Speed), 0.5f);

  // Built from the changed state, so a record that is not named below is expected to outlive the
  // reset untouched. The game record keeps nothing but the second prop, and the drama record
  // nothing but its love events.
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
  // The crash follows the reset directly. Changes made before it, such as the crystals, were still
  // waiting for their batch, so the comparison also shows that the reset wrote them along.
  RestartEngine(Exit::Crash);
  EXPECT_EQ(AllRecords::Snapshot(), expected);
}

TEST_F(Saving, EveryRecordIsNamedWithWhatThePlayerWouldLose) {
  const auto records = AllRecords::Snapshot();
  // Equal counts, together with each file's name being known below, keep the list of names and the
  // records themselves from drifting apart.
  EXPECT_EQ(RecordNames().size(), records.size());
  for (const auto& [file, text] : records) {
    const std::string name = fs::path(file).stem().string();
    EXPECT_TRUE(IsRecordName(name)) << name;
    // LostWith is asked for a name that is no record to get its general answer; a real record has
    // to say something of its own.
    EXPECT_NE(LostWith(name), LostWith("nothing")) << name;
  }
  EXPECT_THAT(std::string(LostWith("GameData")), HasSubstr("当前这一世"));
  EXPECT_LE(RecordFile::LongestList(), 31 * 20u);
}

// Like ReadFile, but for any path, since several tests look at files outside the data folder.
std::string TextOf(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Things other programs leave in the place of a file of the game's.
struct Intruder {
  const char* name;
  // `place` is where the thing is put and `outside` the target for the one that links to a file;
  // the others ignore it. What is made must not be a regular file, as the tests expect it to be
  // set aside.
  std::function<void(const std::string& place, const std::string& outside)> make;
};

// The kinds fail in different ways when handled carelessly: a filled folder cannot be replaced by
// a file, writing through a link changes something elsewhere, and opening a pipe to read waits for
// a writer.
std::vector<Intruder> Intruders() {
  return {
      {"a folder with something in it",
       [](const std::string& place, const std::string&) {
         fs::create_directory(place);
         std::ofstream(place + "/inside") << "kept";
       }},
      {"a link to a file elsewhere",
       [](const std::string& place, const std::string& outside) { fs::create_symlink(outside, place); }},
      {"a link to nothing",
       [](const std::string& place, const std::string&) { fs::create_symlink("/nowhere", place); }},
      {"a pipe",
       [](const std::string& place, const std::string&) { ASSERT_EQ(mkfifo(place.c_str(), 0644), 0); }},
  };
}

TEST_F(Saving, SomethingThatIsNotAFileInARecordsPlaceIsMovedAsideWholeAndNeverFollowed) {
  const std::string outside = MakeTemporaryFolder() + "/victim";
  const std::string victim = R"({"Atma":999})";
  for (const Intruder& intruder : Intruders()) {
    std::ofstream(outside) << victim;
    for (const bool isAtLaunch : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", intruder.name, isAtLaunch ? "at launch" : "while playing"));
      StartOverWith(3);
      // The extra launch forgets the loaded record. It is then first needed when its file is
      // already gone, so it starts at 0 and ends at 2; without the launch the 3 are still in
      // memory and become 5.
      if (isAtLaunch) Relaunch();
      fs::remove(PathOf("PlayerData.dat"));
      intruder.make(PathOf("PlayerData.dat"), outside);
      notices.clear();
      AddCrystals(2);
      GiftCodeDataManager::AddCode("other");
      SaveManager::Save();

      // Had the link been followed, the 999 would have been written over here.
      EXPECT_EQ(TextOf(outside), victim);
      EXPECT_EQ(fs::symlink_status(PathOf("PlayerData.dat")).type(), fs::file_type::regular);
      EXPECT_EQ(CrystalsOnDisk(), isAtLaunch ? 2 : 5) << "a record found missing at launch starts over";
      EXPECT_THAT(ReadFile("GiftGode.dat"), HasSubstr("other")) << "the rest of the batch is written";
      // symlink_status again, because a link to nothing counts as missing for a check that follows
      // it.
      EXPECT_NE(fs::symlink_status(PathOf("PlayerData.dat.1.bad")).type(), fs::file_type::not_found);
      EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr("占用：\nPlayerData.dat\n"),
                                             HasSubstr("已将它移为 PlayerData.dat.1.bad"))));
      if (std::string(intruder.name).starts_with("a folder")) {
        EXPECT_EQ(ReadFile("PlayerData.dat.1.bad/inside"), "kept");
      }
    }
  }
}

TEST_F(Saving, TheListOfABatchNamesOnlyRecordsAndALinkedTemporaryIsNeverTaken) {
  const std::string elsewhere = MakeTemporaryFolder();
  const std::string outside = elsewhere + "/victim.dat";
  // Lies next to the data folder, where the list's line "../victim" would lead.
  const fs::path beside = fs::path(dataFolder).parent_path() / "victim.dat";
  AddCrystals(4);
  SaveManager::Save();
  // Each target gets a temporary beside it, exactly what finishing a batch would rename. If one of
  // the lines below were believed, the target would change and its temporary would be gone.
  for (const std::string& target : {outside, beside.string()}) std::ofstream(target) << "outside";
  for (const std::string& temporary : {outside + ".tmp", beside.string() + ".tmp"})
    std::ofstream(temporary) << R"({"Atma":666})";
  fs::create_directory_symlink(elsewhere, PathOf("link"));
  // This name is a real record's, so the list may speak of it, but its temporary is a link and
  // must not become the record.
  fs::create_symlink(outside, PathOf("PlayerData.dat.tmp"));
  WriteFile("GiftGode.dat.tmp", R"({"codeList":["rolled"]})");
  // Three ways out of the folder come first: upwards, by a full path and through a linked folder.
  // The list holds names without their ending, so the last four characters, ".dat", are cut off.
  // GiftGode stands there twice, and the repetition must do no harm.
  WriteFile("batch.commit", fmt::format("../victim\n{}\nlink/victim\nPlayerData\nGiftGode\nGiftGode\n",
                                        outside.substr(0, outside.size() - 4)));
  Relaunch(Exit::Crash);

  for (const std::string& target : {outside, beside.string()}) {
    EXPECT_EQ(TextOf(target), "outside") << target;
    EXPECT_TRUE(fs::exists(target + ".tmp")) << target;
  }
  EXPECT_EQ(PlayerDataManager::Data().Atma, 4) << "the linked temporary is not the record";
  EXPECT_EQ(fs::read_symlink(PathOf("PlayerData.dat.1.bad")), outside);
  EXPECT_EQ(GiftCodeDataManager::Data().codeList, std::vector<std::string>{"rolled"});
  EXPECT_TRUE(HasLogged("存档批次清单中的“../victim”不是存档名，已跳过"));
  EXPECT_TRUE(HasLogged("存档批次清单中的“link/victim”不是存档名，已跳过"));
  EXPECT_THAT(notices, ElementsAre(HasSubstr("存档位置被一个链接占用：\nPlayerData.dat.tmp\n")));
  // The list and the temporaries are gone, the linked one having moved to the record's numbered
  // copy, and the gift codes have their file.
  EXPECT_THAT(FilesOnDisk(), ElementsAre("GiftGode.dat", "PlayerData.dat", "PlayerData.dat.1.bad", "link"));
  fs::remove_all(elsewhere);
  fs::remove(beside);
  fs::remove(beside.string() + ".tmp");
}

TEST_F(Saving, AListLineThatIsNoNameIsLoggedWithItsControlCharactersEscaped) {
  // Each control byte becomes \x and two hex digits, and a backslash is doubled, so that the typed
  // text in the last case cannot be taken for a carriage return. The length 9 keeps the zero byte
  // inside the string. The bytes c2 9b encode a control character in UTF-8, while the letters
  // after them are left as they are; the literal is split there because the digits 31 would
  // otherwise join the hex escape.
  const std::pair<std::string, std::string> cases[] = {
      {"GameData\r", R"(GameData\x0d)"},
      {std::string("Game\0Data", 9), R"(Game\x00Data)"},
      {"\x1b[2J\x07", R"(\x1b[2J\x07)"},
      {"\t\x7f", R"(\x09\x7f)"},
      {"\xc2\x9b"
       "31m青崖",
       R"(\xc2\x9b31m青崖)"},
      {R"(C:\x0d)", R"(C:\\x0d)"},
  };
  std::string list;
  for (const auto& [line, logged] : cases) list += line + "\n";
  WriteFile("batch.commit", list);
  Relaunch(Exit::Crash);
  // The first record read finishes what a kill interrupted.
  EXPECT_EQ(PlayerDataManager::Data().Atma, 0);
  for (const auto& [line, logged] : cases) {
    EXPECT_TRUE(HasLogged(fmt::format("存档批次清单中的“{}”不是存档名，已跳过", logged))) << logged;
    // The raw line must not appear in the log beside its escaped form.
    EXPECT_FALSE(HasLogged(line)) << logged;
  }
}

TEST_F(Saving, AListThatNamesNoRecordIsRemovedWithOneLineThatSaysSo) {
  struct Case {
    const char* name;
    const char* list;
    bool isTemporaryLeft;
    const char* told;
  };
  // The last case differs by a temporary that no list names: it is dropped, its 99 is not taken,
  // and the single line logged has to mention it.
  const Case cases[] = {
      {"an empty list", "", false, "存档批次清单没有列出存档，已删除，各存档保持原样"},
      {"a list of one line break", "\n", false, "存档批次清单没有列出存档，已删除，各存档保持原样"},
      {"an empty list beside a temporary", "", true,
       "存档批次清单没有列出存档，已删除，未写完的一批存档已放弃，各存档保持之前的内容: PlayerData.dat.tmp"},
  };
  AddCrystals(4);
  SaveManager::Save();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    WriteFile("batch.commit", test.list);
    if (test.isTemporaryLeft) WriteFile("PlayerData.dat.tmp", R"({"Atma":99})");
    // LinesLogged is compared as a whole, so lines from the case before must be out of the way.
    ForgetLogged();
    Relaunch(Exit::Crash);
    EXPECT_EQ(PlayerDataManager::Data().Atma, 4);
    EXPECT_THAT(LinesLogged("存档"), ElementsAre(test.told));
    EXPECT_THAT(FilesOnDisk(), ElementsAre("PlayerData.dat"));
  }
}

TEST_F(Saving, AListThatIsNoListIsSetAsideAtLaunchAndSavingGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* told;
  };
  // The long list is made of line breaks, one byte more than the longest sound list, so its length
  // is what condemns it. The short one names PlayerData in full but ends in the middle of another
  // name, without a line break, and so even its complete line must not be acted on.
  const std::vector<Case> cases = {
      {"a folder",
       [this] {
         fs::create_directory(PathOf("batch.commit"));
         WriteFile("batch.commit/inside", "kept");
       },
       "是一个文件夹"},
      {"a link", [this] { fs::create_symlink(PathOf("PlayerData.dat"), PathOf("batch.commit")); },
       "是一个链接"},
      {"longer than every record's name",
       [this] { WriteFile("batch.commit", std::string(RecordFile::LongestList() + 1, '\n')); }, "过长"},
      {"cut short", [this] { WriteFile("batch.commit", "PlayerData\nGameDa"); }, "不完整"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    StartOverWith(4);
    // Would turn the 4 crystals into 99 if any of these lists were believed.
    WriteFile("PlayerData.dat.tmp", R"({"Atma":99})");
    test.make();
    Relaunch(Exit::Crash);
    notices.clear();
    EXPECT_EQ(PlayerDataManager::Data().Atma, 4) << "the records stay as they are";
    EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr(test.told), HasSubstr("batch.commit.1.bad"))));
    AddCrystals(1);
    // Puts a second record into the batch, one that had no file yet, so its presence later shows
    // that the whole batch got through.
    HistoryDataManager::SaveLastDay();
    SaveManager::Save();
    Relaunch(Exit::Crash);
    EXPECT_EQ(PlayerDataManager::Data().Atma, 5) << "the next batch is written";
    EXPECT_THAT(FilesOnDisk(), Contains("HistoryData.dat"));
    EXPECT_THAT(FilesOnDisk(), Contains("batch.commit.1.bad"));
    EXPECT_THAT(FilesOnDisk(), testing::Not(Contains("batch.commit")));
  }
}

TEST_F(Saving, AListThatCannotBeRemovedAfterEveryRenameIsASavedBatch) {
  AddCrystals(1);
  SaveManager::Save();
  // Something takes the list's place while the records are renamed.
  RecordFile::SetStepProbe([this](RecordFile::Step step, const std::string&) {
    if (step != RecordFile::Step::PublishedList) return;
    // Runs after the list is published and before the records are renamed. Having something inside
    // keeps the folder from being removed like a file, so the last step of the batch fails
    // although the records are already in place.
    fs::remove(PathOf("batch.commit"));
    fs::create_directory(PathOf("batch.commit"));
    WriteFile("batch.commit/inside", "kept");
  });
  AddCrystals(2);
  GiftCodeDataManager::AddCode("saved");
  SaveManager::Save();
  RecordFile::SetStepProbe({});
  EXPECT_TRUE(HasLogged("存档已写入，批次清单未能删除"));
  EXPECT_THAT(notices, IsEmpty()) << "the player is not told that saving failed";
  EXPECT_EQ(CrystalsOnDisk(), 3);

  // The next batch needs the list's name for itself, so the folder is now set aside with its
  // content, and the crystals go from 3 to 4.
  AddCrystals(1);
  SaveManager::Save();
  EXPECT_EQ(CrystalsOnDisk(), 4);
  EXPECT_EQ(ReadFile("batch.commit.1.bad/inside"), "kept");
}

TEST_F(Saving, ACopyNumberedByHandAtTheLastCounterLeavesEveryLaterCopyItsOwnName) {
  // The number is the largest int. Counting on from the highest copy found would overflow, or give
  // later copies one shared name; they are expected at 1, 2 and 3 instead.
  WriteFile("GameData.dat.2147483647.bad", "named by hand");
  for (int launch = 1; launch <= 3; ++launch) {
    Relaunch();
    WriteFile("GameData.dat", fmt::format("damage {}", launch));
    EXPECT_EQ(GameDataManager::Data().age, 0);
    EXPECT_TRUE(TakeError("GameData存档读取错误"));
  }
  EXPECT_EQ(ReadFile("GameData.dat.2147483647.bad"), "named by hand");
  for (int copy = 1; copy <= 3; ++copy)
    EXPECT_EQ(ReadFile(fmt::format("GameData.dat.{}.bad", copy)), fmt::format("damage {}", copy));
}

TEST_F(Saving, ARecordCorrectedAtLoadIsWrittenBackWithTheNextBatch) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"OptionsData.dat", R"({"MusicVolume":500,"SoundVolume":-3})"},
      {"SignData.dat", R"({"signDay":-7})"},
      {"GameData.dat", R"({"age":4294967296,"knapsackData":{"equipItems":[{"id":1,"type":1,"quality":0},)"
                       R"({"id":2,"type":1,"quality":1000000000}]}})"},
  };
  for (const auto& [file, text] : cases) {
    Relaunch();
    WriteFile(file, text);
  }
  Relaunch();
  // Loading brings the qualities within reach of the game's arithmetic, and the sheets then within theirs:
  // every record loaded so far is held to them, without being named.
  GameDataManager::Data();
  // The sheet knows qualities 1, 2 and 6. The 0 in the file ends at 1, and the 1000000000 ends at
  // 6, the highest row.
  FixtureTables::Install("EquipLevelInfo", "ID,BGImage\n1,frame_item_1\n2,frame_item_2\n6,frame_item_6");
  LoadedRecords::KeepInRange();
  const GameKnapsackData& knapsack = GameDataManager::Data().knapsackData;
  ASSERT_EQ(knapsack.equipItems.size(), 2u);
  EXPECT_EQ(knapsack.equipItems[0]->quality, 1);
  EXPECT_EQ(knapsack.equipItems[1]->quality, 6) << "within the sheet's qualities";
  for (const auto& [file, text] : cases) {
    OptionsDataManager::Data();
    SignDataManager::Data();
    // Correcting a record changes memory first. The file must keep its old text until the batch,
    // so a load alone does not write.
    EXPECT_EQ(ReadFile(file), text) << file << ": not before the batch";
  }
  Wait(3.1f);
  const auto inMemory = AllRecords::Snapshot();
  for (const auto& [file, text] : cases) EXPECT_EQ(ReadFile(file), inMemory.at(file)) << file;
}

TEST_F(Saving, WhatLoadingCorrectsIsOnDiskAfterTheNextSaveWhetherLoadedAtLaunchOrFirstInPlay) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Out-of-range numbers as well as empty entries in lists, nested in different depths; each needs
  // a correction that must then count as a change to be saved.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"DramaRecordData.dat",
       R"({"passMainEvent":[{"id":"a","date":1e30}],"passFreendEvent":[{"type":1e30}]})"},
      {"RoleCreationData.dat", R"({"SpiritRootCountTime":-1000000})"},
      // A knapsack has no empty places, and an empty one in the file is dropped.
      {"GameData.dat", R"({"knapsackData":{"gameItems":[null,{"id":3,"type":3,"count":2}]}})"},
      {"ExperienceGameData.dat", R"({"blessList":[null]})"},
  };
  const auto load = [] {
    DramaRecordDataManager::Data();
    RoleCreationDataManager::Data();
    GameDataManager::Data();
    ExperienceGameDataManager::Data();
  };
  for (const bool isAtLaunch : {true, false}) {
    SCOPED_TRACE(isAtLaunch ? "loaded at launch, saved by the batch"
                            : "loaded in play, saved on switching away");
    Relaunch();
    for (const auto& [file, text] : cases) WriteFile(file, text);
    // No record is used between the two launches, so the run that ends here has nothing of its own
    // to put over the files just planted.
    Relaunch();
    if (!isAtLaunch) {
      AddCrystals(1);
      Wait(3.1f);  // a batch goes by before they are first needed
    }
    load();
    // Also makes sure that the files are still wrong at this point; otherwise the comparison after
    // the save would prove nothing.
    for (const auto& [file, text] : cases) EXPECT_EQ(ReadFile(file), text) << file << ": not before the save";
    if (isAtLaunch) {
      Wait(3.1f);
    } else {
      // Sent to the background right after loading, with no time for a batch, so the correction
      // must already be known as pending.
      Application::Instance().onBackground();
    }
    const auto inMemory = AllRecords::Snapshot();
    for (const auto& [file, text] : cases) EXPECT_EQ(ReadFile(file), inMemory.at(file)) << file;
  }
  EXPECT_EQ(DramaRecordDataManager::Data().passMainEvent.at(0).date, kMost);
  EXPECT_EQ(static_cast<int>(DramaRecordDataManager::Data().passFreendEvent.at(0).type), kMost);
  EXPECT_EQ(RoleCreationDataManager::Data().SpiritRootCountTime, 0);
  EXPECT_EQ(GameDataManager::GetGameItem(GameItemType::Prop, 3)->count, 2) << "the rest of the list is kept";
  EXPECT_THAT(ExperienceGameDataManager::Data().blessList, IsEmpty());
}

TEST_F(Saving, AWornSkillThatNoRowKnowsIsTakenOffAtLoadOnceTheSheetsAreThere) {
  const std::string text = R"({"knapsackData":{"skillItems":[)"
                           R"({"id":-2147483648,"type":4,"skillData":{"skillType":0,"isEquiped":true}},)"
                           R"({"id":1,"type":4,"skillData":{"skillType":1,"isEquiped":true}}]}})";
  const auto worn = [] {
    std::vector<int> ids;
    for (const GameItemPtr& skill : GameDataManager::Data().knapsackData.GetEquipedSkill())
      ids.push_back(skill->id);
    return ids;
  };
  // Whether a row is missing can be told only once the sheet is there. With the sheet first,
  // loading takes the skill off; with the record first, both skills stay worn until KeepInRange
  // goes over the loaded records again.
  for (const bool areSheetsLoadedFirst : {true, false}) {
    SCOPED_TRACE(areSheetsLoadedFirst ? "sheets first" : "record first");
    Relaunch();
    WriteFile("GameData.dat", text);
    Relaunch();
    if (areSheetsLoadedFirst) FixtureTables::Install("skill", "ID,Level\n1,1");
    if (!areSheetsLoadedFirst) {
      EXPECT_THAT(worn(), ElementsAre(std::numeric_limits<int>::min(), 1))
          << "no sheet, so no row is missing";
      FixtureTables::Install("skill", "ID,Level\n1,1");
      LoadedRecords::KeepInRange();
    }
    EXPECT_THAT(worn(), ElementsAre(1));
    // Taking the skill off changes whether it is worn and not whether it is owned: both entries
    // remain in the list.
    EXPECT_EQ(GameDataManager::Data().knapsackData.skillItems.size(), 2u) << "it stays in the knapsack";
    Wait(3.1f);
    EXPECT_EQ(ReadFile("GameData.dat"), AllRecords::Snapshot().at("GameData.dat"));
  }
  EXPECT_TRUE(HasLogged("the worn skill -2147483648 has no row, taken off"));
}

TEST_F(Saving, ASecondCopyOfTheGameOnTheFolderTouchesNothingAndAKilledHolderLetsGo) {
  AddCrystals(4);
  GameDataManager::AddAge(3);
  SaveManager::Save();
  // A file that is missing from the folder would betray any write by the copy that was kept out,
  // even one of defaults.
  fs::remove(PathOf("OptionsData.dat"));
  // Makes this run let go of the folder, so that the child can take it; a run claims it when it
  // first needs it.
  Relaunch();

  // The other copy, in the middle of a batch.
  const pid_t other = StartAnotherCopy(&RecordFile::ClaimFolder);
  ASSERT_NE(other, -1);
  // Three temptations for a copy that does not hold the folder: damage to set aside, a temporary
  // to clear and a list to finish. Doing any of it would spoil the work of the one that does.
  WriteFile("GiftGode.dat", "damaged, for the other copy to set aside");
  WriteFile("PlayerData.dat.tmp", R"({"Atma":9})");
  WriteFile("batch.commit", "PlayerData\n");
  const auto before = Contents();

  Relaunch();
  EXPECT_FALSE(RecordFile::ClaimFolder());
  AddCrystals(1);
  OptionsDataManager::SetMusicVolume(20);
  SaveManager::Save();
  EXPECT_EQ(Contents(), before);

  StopCopy(other);
  Relaunch();
  EXPECT_TRUE(RecordFile::ClaimFolder());
  // The holder was killed after its list was published, so the next launch completes that batch: 9
  // from the temporary replaces the 4.
  EXPECT_EQ(PlayerDataManager::Data().Atma, 9) << "its batch is finished";
  EXPECT_EQ(GameDataManager::Data().age, 3);
  GiftCodeDataManager::Data();
  EXPECT_TRUE(TakeError("GiftGode存档读取错误"));
}

TEST_F(Saving, NothingDoneToALockFileLetsASecondCopyIn) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // Each change comes after the other copy has taken the folder. The file is then gone, closed to
  // writing or something else entirely, so the hold must not depend on what stands at that name.
  const std::vector<Case> cases = {
      {"deleted", [this] { fs::remove(PathOf("qingya.lock")); }},
      {"made read-only", [this] { fs::permissions(PathOf("qingya.lock"), fs::perms::owner_read); }},
      {"replaced by a folder",
       [this] {
         fs::remove(PathOf("qingya.lock"));
         fs::create_directory(PathOf("qingya.lock"));
       }},
      {"replaced by a link",
       [this] {
         fs::remove(PathOf("qingya.lock"));
         fs::create_symlink("/nowhere", PathOf("qingya.lock"));
       }},
      {"replaced by a pipe",
       [this] {
         fs::remove(PathOf("qingya.lock"));
         ASSERT_EQ(mkfifo(PathOf("qingya.lock").c_str(), 0644), 0);
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    StartOverWith(4);
    WriteFile("qingya.lock", "");  // as an earlier version left it
    const pid_t other = StartAnotherCopy(&RecordFile::ClaimFolder);
    ASSERT_NE(other, -1);
    test.change();
    // Contents leaves the lock file out, so this compares the saves and not what was done to the
    // lock file.
    const auto before = Contents();

    Relaunch();
    EXPECT_FALSE(RecordFile::ClaimFolder());
    AddCrystals(1);
    SaveManager::Save();
    EXPECT_EQ(Contents(), before);
    StopCopy(other);
    Relaunch();
    EXPECT_TRUE(RecordFile::ClaimFolder());
    EXPECT_EQ(PlayerDataManager::Data().Atma, 4);
  }
}

TEST_F(Saving, ACopyOfAnEarlierVersionAndThisOneKeepEachOtherOut) {
  const pid_t earlier = StartAnotherCopy(&LockAsAnEarlierVersion);
  ASSERT_NE(earlier, -1);
  Relaunch();
  EXPECT_FALSE(RecordFile::ClaimFolder());
  StopCopy(earlier);

  Relaunch();
  EXPECT_TRUE(RecordFile::ClaimFolder());
  // The child's failure to get the lock is the expected result here: this run holds the file that
  // the earlier version wants.
  EXPECT_EQ(StartAnotherCopy(&LockAsAnEarlierVersion), -1);
  EXPECT_EQ(ReadFile("qingya.lock"), "") << "which is only ever read";

  Relaunch();
  const std::string outside = MakeTemporaryFolder() + "/victim";
  fs::remove(PathOf("qingya.lock"));
  fs::create_symlink(outside, PathOf("qingya.lock"));
  // The link's target does not exist, so opening it for creation would make a file there. The
  // check below that nothing appeared shows that the link was not followed.
  EXPECT_TRUE(RecordFile::ClaimFolder());
  EXPECT_FALSE(fs::exists(outside)) << "a link in its place is never followed";
  Relaunch();
  fs::remove(PathOf("qingya.lock"));
  EXPECT_TRUE(RecordFile::ClaimFolder());
  EXPECT_EQ(fs::symlink_status(PathOf("qingya.lock")).type(), fs::file_type::regular);
  EXPECT_EQ(StartAnotherCopy(&LockAsAnEarlierVersion), -1) << "made where it was missing, it keeps one out";
  fs::remove_all(fs::path(outside).parent_path());
}

TEST_F(Saving, AnEarlierVersionNeverRunsBesideThisOneWhateverStandsAtTheLockFile) {
  const std::string outside = MakeTemporaryFolder() + "/victim";
  for (const Intruder& intruder : Intruders()) {
    SCOPED_TRACE(intruder.name);
    // Relaunches before emptying the folder, so that no run still holds the old one, and returns
    // the intruder's type, to be compared with what is later found set aside.
    const auto startWithIt = [&] {
      Relaunch();
      fs::remove_all(dataFolder);
      fs::create_directory(dataFolder);
      intruder.make(PathOf("qingya.lock"), outside);
      return fs::symlink_status(PathOf("qingya.lock")).type();
    };
    const fs::file_type type = startWithIt();
    // The run from startWithIt began before the intruder was there; this one meets it at its
    // launch.
    Relaunch();
    EXPECT_TRUE(RecordFile::ClaimFolder());
    EXPECT_EQ(StartAnotherCopy(&LockAsAnEarlierVersion), -1) << "started after this one";
    EXPECT_EQ(fs::symlink_status(PathOf("qingya.lock")).type(), fs::file_type::regular);
    EXPECT_EQ(fs::symlink_status(PathOf("qingya.lock.1.bad")).type(), type) << "set aside whole";
    EXPECT_FALSE(fs::exists(outside)) << "never followed";

    // The same with the order reversed: the earlier version clears the place and locks its file
    // first, and this version has to respect that.
    startWithIt();
    const pid_t earlier = StartAnotherCopy(&LockAsAnEarlierVersion);
    ASSERT_NE(earlier, -1);
    Relaunch();
    EXPECT_FALSE(RecordFile::ClaimFolder()) << "started before this one";
    StopCopy(earlier);
  }
  fs::remove_all(fs::path(outside).parent_path());
}

TEST_F(Saving, AFailureThatGivesNoCauseIsAFailureOfTheDisk) {
  AddCrystals(5);
  RecordFile::SetStepProbe([](RecordFile::Step step, const std::string&) {
    // An error code of 0 means success when turned into text. The player has to hear of a disk
    // failure all the same, and the batch must be tried again.
    if (step == RecordFile::Step::WroteTemporary) throw std::system_error(std::error_code());
  });
  Wait(3.1f);
  EXPECT_TRUE(TakeError("存档写入失败"));
  EXPECT_THAT(notices, ElementsAre(HasSubstr("存档保存失败：磁盘读写出错")));
  RecordFile::SetStepProbe({});
  Wait(3.1f);
  EXPECT_EQ(CrystalsOnDisk(), 5) << "tried again, as after any failure";
}

TEST_F(Saving, AReadOrAWriteCutShortWithoutACauseIsAFailureOfTheDisk) {
  // `errno` still holds what an earlier call left, which is no cause of this failure.
  struct Case {
    const char* name;
    std::function<void()> cutShort;
    std::string logged;
    std::string told;
  };
  const std::vector<Case> cases = {
      {"a read",
       [this] {
         Relaunch();
         RecordFile::SetStepProbe([](RecordFile::Step step, const std::string& file) {
           if (step != RecordFile::Step::ReadBytes || !file.ends_with("PlayerData.dat")) return;
           // Armed from the probe, at the moment the record is about to be read, so that no other
           // read uses it up. errno is then set to a cause that would be reported as missing
           // permission if it were believed.
           CutShortTheNext(Transfer::Read, "PlayerData.dat");
           errno = EACCES;
         });
         PlayerDataManager::Data();
       },
       "原文件保留不动，本次不写入:", "PlayerData.dat 无法读取（磁盘读写出错）"},
      {"a write",
       [this] {
         AddCrystals(1);
         CutShortTheNext(Transfer::Write, "PlayerData.dat.tmp");
         errno = EACCES;
         // The probe is not needed for writing: the cut waits for the temporary's name, and the
         // batch time plus a little lets the write happen.
         Wait(SaveManager::kBatchSeconds + 0.1f);
       },
       "个存档都未写入:", "存档保存失败：磁盘读写出错"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    StartOverWith(5);
    notices.clear();
    test.cutShort();
    // The cause logged must be the general input/output error and not the EACCES left behind in
    // errno.
    EXPECT_TRUE(TakeError(test.logged + std::strerror(EIO)));
    EXPECT_THAT(notices, ElementsAre(HasSubstr(test.told)));
    RecordFile::SetStepProbe({});
  }
}

/// A copy of the game started afresh at the data folder's path, with nothing of this run's.
bool ClaimAsAFreshCopy() {
  // Static, so that it outlives this call and goes on holding the folder while the child sleeps. A
  // forked child inherits this run's own folder, which follows the move, so it needs a separate
  // one that looks at the path anew.
  static SaveFolder fresh;
  return fresh.Claim();
}

TEST_F(Saving, AFolderMovedWhileTheGameRunsTakesItsSavesAndLogsAlongAndNothingLandsInACopyStartedInItsPlace) {
  Log::SetFile("qingya.log");
  LocalAnalytics analytics;
  AddCrystals(75);
  SaveManager::Save();
  const std::string moved = dataFolder + "-moved";
  fs::rename(dataFolder, moved);
  // Starts at the old path, now empty. From here on two folders are in use, and whatever this run
  // writes has to go to the moved one.
  const pid_t other = StartAnotherCopy(&ClaimAsAFreshCopy);
  ASSERT_NE(other, -1);
  const auto before = Contents();
  EXPECT_THAT(before, IsEmpty()) << "the second copy made a folder of its own at the old place";

  notices.clear();
  AddCrystals(5);
  GiftCodeDataManager::AddCode("moved");
  GameDataManager::AddAge(1);
  SaveManager::Save();
  Log::Warning("搬走之后的一行");
  analytics.Track("lv", "lv", "moved");
  // Planted after the move and before the record is first used, so reading, setting aside and
  // rewriting are all tried in the moved folder.
  std::ofstream(moved + "/HistoryData.dat") << "damaged after the move";
  HistoryDataManager::SaveLastDay();
  EXPECT_TRUE(TakeError("HistoryData存档读取错误"));
  SaveManager::Save();
  Log::SetFile("");

  EXPECT_EQ(Contents(), before) << "nothing of the first copy is in the second's folder";
  const auto inMoved = [&moved](const std::string& file) { return TextOf(moved + "/" + file); };
  // The 75 from before the move and the 5 from after it are in one file.
  EXPECT_EQ(RecordCodec<PlayerData>::Decode(inMoved("PlayerData.dat")).Atma, 80);
  EXPECT_THAT(inMoved("GiftGode.dat"), HasSubstr("moved"));
  EXPECT_THAT(inMoved("GameData.dat"), HasSubstr("\"age\":1"));
  EXPECT_THAT(inMoved("qingya.log"), HasSubstr("warning: 搬走之后的一行\n"));
  EXPECT_THAT(inMoved("analytics.log"), HasSubstr("lv lv=moved\n"));
  EXPECT_EQ(inMoved("HistoryData.dat.1.bad"), "damaged after the move");
  EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr("HistoryData.dat.1.bad"), HasSubstr(moved))))
      << "told only of the damage, and where the folder is now";
  StopCopy(other);
  fs::remove_all(moved);
}

TEST_F(Saving, AFolderDeletedWhileTheGameRunsIsNotMadeAgainAndThePlayerIsToldOnceThatSavingFails) {
  AddCrystals(1);
  SaveManager::Save();
  fs::remove_all(dataFolder);
  notices.clear();
  // Three batches fail in a row, and one notice has to do for them.
  for (int batch = 0; batch < 3; ++batch) {
    AddCrystals(1);
    Wait(3.1f);
  }
  EXPECT_TRUE(TakeError("存档写入失败"));
  // Told what happens: nothing more is saved in this run, not even once the folder is made again.
  EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr("存档保存失败：存档文件夹已不存在"),
                                         HasSubstr("本次游戏之后的进度都不会保存"), HasSubstr(dataFolder),
                                         testing::Not(HasSubstr("一直尝试保存")))));
  EXPECT_FALSE(fs::exists(dataFolder)) << "where another copy may have started since";
  // A folder made again at the path is not the one this run was using, so it must stay empty. A
  // run that had used no folder yet would have saved into it.
  fs::create_directory(dataFolder);
  AddCrystals(1);
  Wait(3.1f);
  EXPECT_TRUE(TakeError("存档写入失败"));
  EXPECT_THAT(FilesOnDisk(), IsEmpty());
  EXPECT_THAT(notices, testing::SizeIs(1));
}

TEST_F(Saving, AFolderThatTakesNoLockIsUsedAndThePlayerIsToldWhyOnce) {
  Relaunch();
  // Comes after the relaunch and before the first record is used, so that the claim meets the
  // refusal. Two batches follow, both saved, with a single notice between them.
  SaveFolder::OfRun().RefuseLocks(ENOLCK);
  notices.clear();
  AddCrystals(2);
  SaveManager::Save();
  AddCrystals(1);
  SaveManager::Save();
  EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr("存档文件夹无法加锁（所在磁盘不支持文件锁）"),
                                         HasSubstr("游戏照常保存"))));
  EXPECT_EQ(CrystalsOnDisk(), 3);
}

TEST_F(Saving, ThreeLaunchesInAFolderThatCanBeWrittenButNotListedKeepEveryDamagedCopyAndSave) {
  // As a player would: the superuser lists any folder, so the launches run as nobody in a child process.
  constexpr uid_t kNobody = 65534;
  constexpr int kNoticesUntrue = 3;
  constexpr int kCannotDrop = 4;
  Relaunch();
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dataFolder.c_str(), kNobody, kNobody), 0);
  }
  // Writing and entering are allowed, listing is not: files can be opened and made by name, but a
  // free number for a damaged copy has to be found without reading the folder.
  fs::permissions(dataFolder, fs::perms::owner_write | fs::perms::owner_exec);
  const pid_t player = fork();
  ASSERT_NE(player, -1);
  if (player == 0) {
    alarm(30);
    // Group before user, since the right to change the group is lost with root.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(kCannotDrop);
    prctl(PR_SET_DUMPABLE, 1);
    for (int launch = 1; launch <= 3; ++launch) {
      Relaunch();
      WriteFile("HistoryData.dat", fmt::format("damage {}", launch));
      notices.clear();
      // The first use of the history record, which finds the damage planted two lines above and
      // sets it aside.
      HistoryDataManager::SaveLastDay();
      AddCrystals(1);
      SaveManager::Save();
      const bool isToldTruly =
          notices.size() == 1 && notices[0].find("读取错误，已重置") != std::string::npos;
      // A failed expectation in the child would not reach the parent's test result, so the outcome
      // is carried by the exit code.
      if (!isToldTruly) _exit(kNoticesUntrue);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(player, &status, 0);
  // The parent needs the folder open again before it looks, and so does the cleaning up at the
  // end.
  fs::permissions(dataFolder, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "told only of the damage, each time";
  for (int copy = 1; copy <= 3; ++copy)
    EXPECT_EQ(ReadFile(fmt::format("HistoryData.dat.{}.bad", copy)), fmt::format("damage {}", copy));
  EXPECT_EQ(CrystalsOnDisk(), 3) << "every batch is saved";
}

TEST_F(Saving, AFolderThatCanBeWrittenButNotListedSavesEveryBatchWhateverStandsAtTheLockFile) {
  struct Case {
    const char* name;
    std::function<void(const std::string& place)> make;
    /// Locks refused with this cause, as a disk that takes none refuses them.
    int refused;
    /// What the one notice says: only at the first launch when the lock file's place is cleared, else each
    /// time.
    std::string told;
    bool isToldOnce;
    std::string logged;
  };
  // The first three are moved aside at the first launch, so the second has nothing to tell. The
  // closed file and the refusing disk are still there at the next launch, so those are told each
  // time.
  const std::vector<Case> cases = {
      {"a pipe", [](const std::string& place) { mkfifo(place.c_str(), 0644); }, 0,
       "被一个特殊文件占用：\nqingya.lock\n已将它移为 qingya.lock.1.bad，\n存档照常保存", true,
       "qingya.lock的位置是一个特殊文件，已另存为"},
      {"a link", [](const std::string& place) { fs::create_symlink("/nowhere", place); }, 0,
       "被一个链接占用：\nqingya.lock\n已将它移为 qingya.lock.1.bad", true, "qingya.lock的位置是一个链接"},
      {"a folder", [](const std::string& place) { fs::create_directory(place); }, 0,
       "被一个文件夹占用：\nqingya.lock\n已将它移为 qingya.lock.1.bad", true,
       "qingya.lock的位置是一个文件夹"},
      {"a file that cannot be opened, as another's",
       [](const std::string& place) {
         std::ofstream{place};
         fs::permissions(place, fs::perms::none);
       },
       0, "存档文件夹无法加锁（没有读写权限）", false, "存档文件夹无法加锁，照常使用:Permission denied"},
      {"a disk that takes no lock", [](const std::string&) {}, ENOLCK,
       "存档文件夹无法加锁（所在磁盘不支持文件锁）", false,
       "存档文件夹无法加锁，照常使用:No locks available"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Relaunch();
    fs::remove_all(dataFolder);
    fs::create_directory(dataFolder);
    test.make(PathOf("qingya.lock"));
    fs::permissions(dataFolder, fs::perms::owner_write | fs::perms::owner_exec);
    const std::string said = AsAPlayer([this, &test] {
      // Collects what went wrong as text, because expectations inside the child would be lost; an
      // empty result means that each check held.
      std::string wrong;
      for (int launch = 1; launch <= 2; ++launch) {
        Relaunch();
        if (test.refused != 0) SaveFolder::OfRun().RefuseLocks(test.refused);
        ForgetLogged();
        notices.clear();
        for (int batch = 0; batch < 2; ++batch) {
          AddCrystals(1);
          SaveManager::Save();
        }
        const std::string at = fmt::format("at launch {}: ", launch);
        if (TakeError("")) wrong += at + "an error was logged; ";
        if (fs::exists(PathOf("batch.commit"))) wrong += at + "a batch list is left; ";
        const bool isTold = launch == 1 || !test.isToldOnce;
        // The notice must give the cause and must not speak of failure, since the saves do go
        // through.
        const bool isToldTruly = notices.size() == 1 && notices[0].find(test.told) != std::string::npos &&
                                 notices[0].find("失败") == std::string::npos;
        if (isTold ? !isToldTruly : !notices.empty())
          wrong += at + fmt::format("told {}; ", fmt::join(notices, " / "));
        if (isTold && !HasLogged(test.logged)) wrong += at + "not logged as it is; ";
        // Opening a link without following it fails with this cause; the log should name the link
        // as such instead of passing the system's message on.
        if (HasLogged(std::strerror(ELOOP))) wrong += at + "logged as a link; ";
      }
      if (test.isToldOnce) {
        // Where the lock file is all that holds the folder, a second copy started after another is kept out.
        Relaunch();
        fs::remove(PathOf("qingya.lock"));
        // Puts the intruder back, so the other copy has to clear the place by itself before it can
        // hold the folder, and this run must then be refused.
        test.make(PathOf("qingya.lock"));
        const pid_t other = StartAnotherCopy(&RecordFile::ClaimFolder);
        Relaunch();
        if (other == -1 || RecordFile::ClaimFolder()) wrong += "a second copy got in; ";
        if (other != -1) StopCopy(other);
      }
      return wrong;
    });
    fs::permissions(dataFolder, fs::perms::owner_all);
    EXPECT_TRUE(said.empty()) << said;
    // Two launches with two batches each, one crystal to a batch.
    EXPECT_EQ(CrystalsOnDisk(), 4) << "every batch is saved";
    EXPECT_FALSE(fs::exists(PathOf("batch.commit")));
  }
}
}  // namespace
}  // namespace qingya
