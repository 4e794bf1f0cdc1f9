/*
 * Logs into temporary folders and reads back the file that results. Lines reach the file only
 * while a save folder is held; until then, or while the disk is full, they wait in memory and go
 * out ahead of the next line that can be written. The tests cover the size cap, things found in
 * the log's place, and writes that fail part way. What must already be in the folder is put there
 * before Log::SetFile names the log.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"
#include "engine/system/SaveFolder.h"
#include "support/FillingDisk.h"
#include "support/LogLines.h"
#include "support/TemporaryFolder.h"

namespace qingya {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::size_t kDefaultCap = std::size_t{256} * 1024;

// A file that cannot be opened reads as empty text.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// A run that holds `folder` as its save folder while it lasts: the log writes only there.
class HeldFolder {
 public:
  explicit HeldFolder(const std::string& folder) {
    Application::Instance().SetDataFolder(folder);
    SaveFolder::OfRun().Claim();
  }
  ~HeldFolder() { EndRun(); }
  // A copy would end the run a second time when it is destroyed.
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
};

TEST(LogFile, KeepsWarningsAndErrorsOnceEachAndOnlyTheNewerPartPastItsCap) {
  const std::string folder = MakeTemporaryFolder();
  const std::string path = folder + "/qingya.log";
  const HeldFolder held(folder);
  constexpr std::size_t kCap = 4000;
  Log::SetFile("qingya.log", kCap);
  Log::Info("只记在开发日志里");
  Log::Warning("存档数值超出范围 1");
  Log::Error("存档写入失败");
  Log::Error("存档写入失败");
  const std::string first = ReadAll(path);
  EXPECT_THAT(first, Not(HasSubstr("只记在开发日志里")));
  EXPECT_THAT(first, HasSubstr("warning: 存档数值超出范围 1\n"));
  EXPECT_EQ(first.find("error: 存档写入失败"), first.rfind("error: 存档写入失败"))
      << "a repeat is written once";

  // These 199 lines come to about 11,400 bytes, nearly three times the cap, so the older part has
  // to go.
  for (int line = 2; line <= 200; ++line) Log::Warning("存档数值超出范围 {}", line);
  const std::string capped = ReadAll(path);
  EXPECT_LE(capped.size(), kCap);
  // Cutting must not throw away nearly everything either: at least 1000 bytes stay.
  EXPECT_GE(capped.size(), kCap / 4);
  // The line break belongs to the search, since "范围 1" alone would also be found in 范围 10 or 范围
  // 199.
  EXPECT_THAT(capped, Not(HasSubstr("范围 1\n")));
  EXPECT_THAT(capped, StartsWith("20")) << "it starts at the beginning of a line, with its time";
  EXPECT_THAT(capped, EndsWith("warning: 存档数值超出范围 200\n"));

  // The log lets go of its file before the folder is removed.
  Log::SetFile("");
  std::filesystem::remove_all(folder);
}

TEST(LogFile, LinesThatCouldNotBeWrittenAreWrittenWithTheNextThatCan) {
  const std::string folder = MakeTemporaryFolder();
  const std::string path = folder + "/saves/qingya.log";
  Log::SetFile("qingya.log");
  Log::Error("存档写入失败：磁盘空间不足");  // nowhere to go yet: no folder is held
  const HeldFolder held(folder + "/saves");
  Log::Warning("存档恢复写入");
  const std::string text = ReadAll(path);
  // If the earlier line were lost, find would give npos, the largest value, and this would fail
  // too.
  EXPECT_LT(text.find("error: 存档写入失败"), text.find("warning: 存档恢复写入")) << text;

  Log::SetFile("");
  std::filesystem::remove_all(folder);
}

TEST(LogFile, AFolderThatCannotTakeItIsSkippedQuietly) {
  const std::string folder = MakeTemporaryFolder();
  // A plain file under this name keeps a folder from being made there.
  std::ofstream(folder + "/saves") << "a file in the folder's place";
  {
    // The inner block ends the run before the folder is removed. Nothing is compared here: the
    // test passes when logging neither throws nor crashes.
    const HeldFolder held(folder + "/saves");
    Log::SetFile("qingya.log");
    Log::Error("存档写入失败");
    Log::SetFile("");
  }
  std::filesystem::remove_all(folder);
}

TEST(LogFile, AnythingButAFileOfItsOwnInItsPlaceIsMovedAsideWholeAndANewLogSaysSo) {
  struct Case {
    const char* name;
    void (*make)(const std::string& outside, const std::string& path);
    const char* told;
    std::filesystem::file_type aside;
  };
  using Type = std::filesystem::file_type;
  // A hard link still has the type of a regular file, so only the name told and the untouched
  // outside text set that case apart. The pipe has no reader, and opening such a pipe for writing
  // would normally block, so it has to be noticed beforehand.
  const Case cases[] = {
      {"a link",
       [](const std::string& outside, const std::string& path) {
         std::filesystem::create_symlink(outside, path);
       },
       "链接", Type::symlink},
      {"a hard link",
       [](const std::string& outside, const std::string& path) {
         std::filesystem::create_hard_link(outside, path);
       },
       "硬链接", Type::regular},
      {"a folder",
       [](const std::string&, const std::string& path) {
         // The folder gets something inside it, so that it is not empty when it has to be moved.
         std::filesystem::create_directories(path + "/inside");
       },
       "文件夹", Type::directory},
      {"a pipe",
       [](const std::string&, const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
       "特殊文件", Type::fifo},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new folder for each case keeps the name of the thing moved aside at .1.bad.
    const std::string folder = MakeTemporaryFolder();
    const std::string outside = folder + "/outside.txt";
    const std::string path = folder + "/qingya.log";
    // Longer than the cap, so that a log written through the link would be cut as well.
    const std::string text(20'000, 'o');
    std::ofstream(outside) << text;
    test.make(outside, path);
    const HeldFolder held(folder);
    constexpr std::size_t kCap = 4000;
    Log::SetFile("qingya.log", kCap);
    // Twenty lines are little more than 1,100 bytes, well under the cap, so the notice in the
    // first line is not cut away before it is checked.
    for (int line = 0; line < 20; ++line) Log::Warning("存档数值超出范围 {}", line);
    Log::SetFile("");

    EXPECT_EQ(ReadAll(outside), text) << "neither appended to nor cut";
    // symlink_status looks at the link itself; status would follow it and report a regular file.
    EXPECT_EQ(std::filesystem::symlink_status(path + ".1.bad").type(), test.aside) << "moved whole";
    const std::string log = ReadAll(path);
    EXPECT_THAT(log, StartsWith("20"));
    EXPECT_THAT(
        log.substr(0, log.find('\n')),
        HasSubstr(fmt::format("warning: qingya.log的位置是一个{}，已另存为 {}.1.bad", test.told, path)));
    EXPECT_THAT(log, EndsWith("warning: 存档数值超出范围 19\n"));
    std::filesystem::remove_all(folder);
  }
}

TEST(LogFile, ALongLogIsCutFromItsNewestPart) {
  const std::string folder = MakeTemporaryFolder();
  const std::string path = folder + "/qingya.log";
  {
    // The stream closes with this block, so the whole file, about 9.7 MB, is on disk before the
    // log opens it.
    std::ofstream file(path);
    for (int line = 0; line < 200'000; ++line)
      file << "2026-01-01 00:00:00 warning: 旧的一行 " << line << "\n";
  }
  const HeldFolder held(folder);
  constexpr std::size_t kCap = 4000;
  Log::SetFile("qingya.log", kCap);
  Log::Warning("新的一行");
  Log::SetFile("");
  const std::string cut = ReadAll(path);
  // Half the cap is 2000 bytes, room for some 40 lines of 49 bytes. The oldest line kept is
  // therefore numbered above 199,900, which is why the text must start with 1999.
  EXPECT_LE(cut.size(), kCap / 2);
  EXPECT_THAT(cut, StartsWith("2026-01-01 00:00:00 warning: 旧的一行 1999"));
  EXPECT_THAT(cut, EndsWith("warning: 新的一行\n"));
  std::filesystem::remove_all(folder);
}

TEST(LogFile, AWriteCutShortByAFullDiskRepeatsNothing) {
  const std::string folder = MakeTemporaryFolder();
  const std::string path = folder + "/qingya.log";
  const HeldFolder held(folder);
  ASSERT_TRUE(WriteThroughAFillingDisk(
      [] {
        Log::SetFile("qingya.log");
        for (int line = 1; line <= 5; ++line) Log::Warning("第{}行", line);
      },
      [] { Log::Warning("有空间了"); }));
  const std::string text = ReadAll(path);
  for (const char* line : {"第1行", "第2行", "第3行", "第4行", "第5行", "有空间了"}) {
    const std::string marked = fmt::format("warning: {}\n", line);
    EXPECT_EQ(text.find(marked), text.rfind(marked)) << line << " once:\n" << text;
    // Needed beside the check above, because a line that is missing altogether gives npos from
    // both searches, and those are equal.
    EXPECT_NE(text.find(marked), std::string::npos) << line << ":\n" << text;
  }
  std::filesystem::remove_all(folder);
}

TEST(LogFile, EveryLineIsWholeThroughAFullDiskAndARelaunch) {
  struct Case {
    const char* name;
    /// What is in the log's place before the run.
    void (*before)(const std::string& path);
    std::size_t capBytes;
    /// Lines logged while the disk is full; each says "第<n>行".
    int linesWhileFull;
    /// Whether the game is launched again once there is room, losing what waited in memory.
    bool isRelaunched;
    /// What the log says first, when that is not the first line logged.
    std::string first;
  };
  // One folder serves all the cases, because the expected notices contain its path. It is emptied
  // before each case, so the name moved aside is .1.bad every time.
  const std::string folder = MakeTemporaryFolder();
  const std::string path = folder + "/qingya.log";
  // With a cap of 4000, sixty lines of about 38 bytes make some 2,270 bytes waiting, more than the
  // quarter of 1000. The other cases stay far below their cap.
  const Case cases[] = {
      {"a run that ends on a full disk", [](const std::string&) {}, kDefaultCap, 5, true, ""},
      {"a log that a kill left without its last line break",
       [](const std::string& place) { std::ofstream(place) << "2026-01-01 00:00:00 warning: 第0行"; },
       kDefaultCap, 0, true, "warning: 第0行"},
      {"more than a quarter of the cap waiting", [](const std::string&) {}, 4000, 60, false, ""},
      {"a log set aside while the disk is full",
       [](const std::string& place) {
         std::ofstream(place + ".outside") << "elsewhere";
         std::filesystem::create_symlink(place + ".outside", place);
       },
       kDefaultCap, 2, false, fmt::format("warning: qingya.log的位置是一个链接，已另存为 {}.1.bad", path)},
      {"a log set aside while the disk is full, with more than a quarter of the cap waiting",
       [](const std::string& place) {
         std::ofstream(place + ".outside") << "elsewhere";
         std::filesystem::create_symlink(place + ".outside", place);
       },
       4000, 60, false, fmt::format("warning: qingya.log的位置是一个链接，已另存为 {}.1.bad", path)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    test.before(path);
    const HeldFolder held(folder);
    ASSERT_TRUE(WriteThroughAFillingDisk(
        [&] {
          // The file is named only once the disk is filling, so moving a link aside has to work
          // under that condition too.
          Log::SetFile("qingya.log", test.capBytes);
          for (int line = 1; line <= test.linesWhileFull; ++line) Log::Warning("第{}行", line);
        },
        [&] {
          // Naming the file again stands for the new launch.
          if (test.isRelaunched) Log::SetFile("qingya.log", test.capBytes);
          Log::Warning("有空间了");
        }));
    std::vector<std::string> written = {test.first, "warning: 有空间了"};
    // Counting starts at 0 for the line that the kill case leaves in the file beforehand.
    for (int line = 0; line <= test.linesWhileFull; ++line)
      written.push_back(fmt::format("warning: 第{}行", line));
    const std::vector<std::string> sayings =
        SayingsOf(ReadAll(path), "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    // The last line logged on the full disk is asked for only without a relaunch, since a relaunch
    // may lose it.
    ExpectWholeLines(sayings, written, test.first, "warning: 有空间了",
                     test.isRelaunched ? std::nullopt
                                       : std::optional(fmt::format("warning: 第{}行", test.linesWhileFull)));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qingya
