#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/system/Log.h"
#include "support/TemporaryFolder.h"

namespace qingya {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(LogFile, KeepsWarningsAndErrorsOnceEachAndOnlyTheNewerPartPastItsCap) {
  const std::string folder = MakeTemporaryFolder();
  const std::string path = folder + "/qingya.log";
  constexpr std::size_t kCap = 4000;
  Log::SetFile(path, kCap);
  Log::Info("只记在开发日志里");
  Log::Warning("存档数值超出范围 1");
  Log::Error("存档写入失败");
  Log::Error("存档写入失败");
  const std::string first = ReadAll(path);
  EXPECT_THAT(first, Not(HasSubstr("只记在开发日志里")));
  EXPECT_THAT(first, HasSubstr("warning: 存档数值超出范围 1\n"));
  EXPECT_EQ(first.find("error: 存档写入失败"), first.rfind("error: 存档写入失败"))
      << "a repeat is written once";

  for (int line = 2; line <= 200; ++line) Log::Warning("存档数值超出范围 {}", line);
  const std::string capped = ReadAll(path);
  EXPECT_LE(capped.size(), kCap);
  EXPECT_GE(capped.size(), kCap / 4);
  EXPECT_THAT(capped, Not(HasSubstr("范围 1\n")));
  EXPECT_THAT(capped, StartsWith("20")) << "it starts at the beginning of a line, with its time";
  EXPECT_THAT(capped, EndsWith("warning: 存档数值超出范围 200\n"));

  Log::SetFile("");
  std::filesystem::remove_all(folder);
}

TEST(LogFile, LinesThatCouldNotBeWrittenAreWrittenWithTheNextThatCan) {
  const std::string folder = MakeTemporaryFolder();
  const std::string path = folder + "/saves/qingya.log";
  Log::SetFile(path);
  Log::Error("存档写入失败：磁盘空间不足");  // nowhere to go yet
  std::filesystem::create_directory(folder + "/saves");
  Log::Warning("存档恢复写入");
  const std::string text = ReadAll(path);
  EXPECT_LT(text.find("error: 存档写入失败"), text.find("warning: 存档恢复写入")) << text;

  Log::SetFile("");
  std::filesystem::remove_all(folder);
}

TEST(LogFile, AFolderThatCannotTakeItIsSkippedQuietly) {
  Log::SetFile("/nonexistent-folder/qingya.log");
  Log::Error("存档写入失败");
  Log::SetFile("");
}

}  // namespace
}  // namespace qingya
