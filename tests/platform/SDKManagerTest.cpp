/*
 * Checks what SDKManager does with rewarded videos, analytics events and service settings, down to
 * the bytes of the local analytics log. The video tests script an outcome in FakeServices, request
 * a video and step the engine until the answer has arrived, then compare rewards, toasts and
 * tracked events. The log tests put links, leftovers or a full disk in the way of analytics.log
 * and read the file back. In that file, events sent through SDKManager carry the game version in
 * front of their value, while those given straight to LocalAnalytics do not.
 */
#include "platform/SDKManager.h"

#include <fstream>

#include "data/records/HistoryData.h"
#include "engine/assets/Assets.h"
#include "framework/UIHooks.h"
#include "platform/local/LocalAnalytics.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"
#include "support/FillingDisk.h"
#include "support/LogLines.h"
#include "support/TemporaryFolder.h"

namespace qingya {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class RewardedVideo : public EngineTest {
 protected:
  RewardedVideo() {
    services.InstallStarted();
    UIHooks::Instance().showToast = [this](const std::string& text) { toasts.push_back(text); };
  }

  // The outcome has to be set before the request. The step afterwards lets the answer arrive, so
  // callers can check the results at once.
  void Watch(FakeServices::Video outcome) {
    services.video = outcome;
    SDKManager::ShowVideo(VideoType::gift, [this] { ++rewards; });
    Step();
  }

  FakeServices services;
  std::vector<std::string> toasts;
  int rewards = 0;
};

TEST_F(RewardedVideo, PaidVideoIsCountedAndReportedWithItsTagsEvenWhenTheRewardThrows) {
  // The exception must end inside SDKManager: it is logged as an error, and the event that numbers
  // the video is still sent. The two optional arguments each become an iaa event.
  SDKManager::ShowVideo(
      VideoType::plot_get, [] { throw std::runtime_error("boom"); }, ToString(IaaType::destiny_all),
      "second");
  Step();
  EXPECT_TRUE(TakeError("广告回调错误:boom"));
  EXPECT_THAT(services.tracked, ElementsAre("show:plot_get_click", "video:plot_get", "iaa:destiny_all",
                                            "iaa:second", "time:video_times_1"));
}

TEST_F(RewardedVideo, OnlyTheFirstTwentyReportTheirNumber) {
  // Twenty-one is one past the limit: the rewards and the saved count go on to 21, while the
  // numbered events end at video_times_20.
  for (int i = 0; i < 21; ++i) Watch(FakeServices::Video::Pays);
  EXPECT_EQ(rewards, 21);
  EXPECT_EQ(HistoryDataManager::Data().showVideoCount, 21);
  EXPECT_THAT(services.tracked, Contains("time:video_times_20"));
  EXPECT_THAT(services.tracked, Not(Contains("time:video_times_21")));
}

TEST_F(RewardedVideo, ClosingEarlyPaysNothingAndSaysNothing) {
  // One paid video first brings both counts to 1, so an early close that counted would show as 2.
  Watch(FakeServices::Video::Pays);
  Watch(FakeServices::Video::ClosedEarly);
  // A failure gives its reason after a second, so waiting two would also catch a late toast.
  Wait(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(HistoryDataManager::Data().showVideoCount, 1);
  EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(RewardedVideo, FailureIsToldAtOnceAndItsReasonASecondLater) {
  for (const auto& [outcome, reason] :
       {std::pair{FakeServices::Video::NotLoaded, "广告加载中"},
        std::pair{FakeServices::Video::Fails, "--erg.code:7--msg:scripted"}}) {
    toasts.clear();
    Watch(outcome);
    // The two waits, 0.9 and then 1.1 seconds in total, bracket the one-second delay of the
    // reason.
    Wait(0.9f);
    EXPECT_THAT(toasts, ElementsAre("广告播放失败，请稍等再试"));
    Wait(0.2f);
    EXPECT_THAT(toasts, ElementsAre("广告播放失败，请稍等再试", reason));
  }
  EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedVideo, RewardMayAskForTheNextVideo) {
  // The inner request is made while the outer reward is still running, so the first video must
  // already count as finished by then. Two steps give both videos time to answer.
  SDKManager::ShowVideo(VideoType::gift,
                        [this] { SDKManager::ShowVideo(VideoType::gift, [this] { ++rewards; }); });
  Step(2);
  EXPECT_EQ(rewards, 1);
}

using Analytics = EngineTest;

TEST_F(Analytics, OnceOnlyValueStaysSentAfterARestart) {
  FakeServices services;
  // The fake services live through both launches, so their one list shows what each launch sent:
  // guide_0 once, dau twice.
  for (int launch = 0; launch < 2; ++launch) {
    services.Install();
    SDKManager::TrackOnce("guide", "guide_0");
    SDKManager::TrackEvent("dau", "dau");
    RestartEngine();
  }
  EXPECT_THAT(services.tracked, ElementsAre("guide:guide_0", "dau:dau", "dau:dau"));
  // A plain event is remembered across restarts too, although that does not stop it from being
  // sent again.
  EXPECT_TRUE(SDKManager::IsTrackEvent("dau"));
}

TEST_F(Analytics, LocalFileKeepsTheNewestLinesWithinItsSize) {
  const std::string padding(1000, 'x');
  // 300 lines of over 1,000 bytes each come to more than 300,000, which forces the oldest out. The
  // file still has to open with a complete line, so the cut must fall on a line break.
  for (int i = 0; i < 300; ++i) SDKManager::TrackEvent("lv", fmt::format("{}_{}", padding, i));
  const std::string lines = ReadFile(dataFolder + "/analytics.log").value();
  EXPECT_LE(lines.size(), LocalAnalytics::kMostBytes);
  EXPECT_TRUE(lines.starts_with(fmt::format("{} lv lv={}_x", kLaunchTime, SDKManager::GameVersion())));
  EXPECT_THAT(lines, HasSubstr("x_250\n"));
  EXPECT_THAT(lines, EndsWith("x_299\n"));
}

TEST_F(Analytics, ALinkOrAHardLinkInTheLocalFilesPlaceIsMovedAsideAndNeverFollowed) {
  for (const bool isHard : {false, true}) {
    SCOPED_TRACE(isHard ? "a hard link" : "a link");
    const std::string outside = MakeTemporaryFolder() + "/outside.log";
    // At twice the cap, this text would be trimmed if the log were written through the link, so
    // finding it unchanged shows that the link was not followed.
    const std::string text(LocalAnalytics::kMostBytes * 2, 'o');
    std::ofstream(outside) << text;
    const std::string path = dataFolder + "/analytics.log";
    // The second pass finds the log of the first here, and creating a link fails where a file
    // already exists.
    std::filesystem::remove(path);
    if (isHard) {
      std::filesystem::create_hard_link(outside, path);
    } else {
      std::filesystem::create_symlink(outside, path);
    }
    for (int i = 0; i < 10; ++i) SDKManager::TrackEvent("lv", "lv");
    EXPECT_EQ(ReadFile(outside).value_or(""), text);
    const std::string lines = ReadFile(path).value_or("");
    EXPECT_TRUE(lines.starts_with(
        fmt::format("{} set_aside note=\"analytics.log的位置是一个{}，已另存为 {}.1.bad\"\n", kLaunchTime,
                    isHard ? "硬链接" : "链接", path)))
        << lines;
    EXPECT_THAT(lines, EndsWith(fmt::format("lv lv={}_lv\n", SDKManager::GameVersion())));
    std::filesystem::remove_all(std::filesystem::path(outside).parent_path());
    // Freeing this name lets the second pass expect the same .1.bad again.
    std::filesystem::remove(path + ".1.bad");
  }
}

TEST_F(Analytics, ALineThatAFullDiskCutShortIsWrittenWholeOnceThereIsRoom) {
  const std::string path = dataFolder + "/analytics.log";
  LocalAnalytics analytics;
  // The first callback runs while the disk is full, the second once there is room.
  ASSERT_TRUE(WriteThroughAFillingDisk(
      [&analytics] {
        for (int event = 1; event <= 5; ++event) analytics.Track("lv", "lv", fmt::format("第{}关", event));
      },
      [&analytics] { analytics.Track("lv", "lv", "有空间了"); }));
  const std::string lines = ReadFile(path).value_or("");
  for (const char* value : {"第1关", "第2关", "第3关", "第4关", "第5关", "有空间了"}) {
    const std::string line = fmt::format("{} lv lv={}\n", kLaunchTime, value);
    // Equal first and last positions mean at most one copy. That also holds when the line is
    // absent, so the next check is needed to prove it is there.
    EXPECT_EQ(lines.find(line), lines.rfind(line)) << value << " once:\n" << lines;
    EXPECT_NE(lines.find(line), std::string::npos) << value << ":\n" << lines;
  }
}

TEST_F(Analytics, EveryLineOfTheLocalFileIsWholeThroughAFullDiskAndARelaunch) {
  struct Case {
    const char* name;
    /// What is in the file's place before the run.
    void (*before)(const std::string& path);
    /// Events tracked while the disk is full; each says "第<n>关".
    int eventsWhileFull;
    /// Whether the game is launched again once there is room, losing what waited in memory.
    bool isRelaunched;
    /// What the file says first, when that is not the first line tracked.
    std::string first;
  };
  const std::string path = dataFolder + "/analytics.log";
  // More than a quarter of the cap waits. A line of the first events is 28 bytes, so that one is cut at 100.
  constexpr int kManyEvents = 1500;
  // With room for 100 bytes, three 28-byte lines take 84 and the fourth is cut after 16.
  const Case cases[] = {
      {"a run that ends on a full disk", [](const std::string&) {}, 5, true, ""},
      {"a file that a kill left without its last line break",
       [](const std::string& place) { std::ofstream(place) << "1741147200 level lv=第0关"; }, 0, true,
       "level lv=第0关"},
      {"more than a quarter of the cap waiting", [](const std::string&) {}, kManyEvents, false, ""},
      {"a file set aside while the disk is full",
       [](const std::string& place) {
         std::ofstream(place + ".outside") << "elsewhere";
         std::filesystem::create_symlink(place + ".outside", place);
       },
       2, false, fmt::format("set_aside note=\"analytics.log的位置是一个链接，已另存为 {}.1.bad\"", path)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Leftovers of the previous case would change how the log begins and which name a set-aside
    // file gets.
    for (const std::string& file : {path, path + ".1.bad", path + ".outside"}) std::filesystem::remove(file);
    test.before(path);
    // The optional lets emplace destroy the old object and build a new one, which is how a
    // relaunch loses the events still held in memory.
    std::optional<LocalAnalytics> analytics(std::in_place);
    ASSERT_TRUE(WriteThroughAFillingDisk(
        [&] {
          for (int event = 1; event <= test.eventsWhileFull; ++event)
            analytics->Track("level", "lv", fmt::format("第{}关", event));
        },
        [&] {
          if (test.isRelaunched) analytics.emplace().SetUp("", 0);
          analytics->Track("level", "lv", "有空间了");
        }));
    // This lists what the file may say, not what it must: event 0 belongs to the leftover file,
    // and a relaunch can lose events tracked while the disk was full.
    std::vector<std::string> written = {test.first, "launch", "level lv=有空间了"};
    for (int event = 0; event <= test.eventsWhileFull; ++event)
      written.push_back(fmt::format("level lv=第{}关", event));
    const std::string lines = ReadFile(path).value_or("");
    const std::vector<std::string> sayings = SayingsOf(lines, "[0-9]+");
    // Without a relaunch, the last event tracked on the full disk must come through; after one, it
    // is not demanded.
    ExpectWholeLines(sayings, written, test.first, "level lv=有空间了",
                     test.isRelaunched ? std::nullopt
                                       : std::optional(fmt::format("level lv=第{}关", test.eventsWhileFull)));
  }
}

using Settings = EngineTest;

TEST_F(Settings, PrivacyLinkFallsBackOnTheShippedPage) {
  EXPECT_THAT(SDKManager::PrivacyPolicyURL(), testing::MatchesRegex("file:///.*/assets/privacy.html"));
  EXPECT_TRUE(ReadFile(Assets::Folder() + "/privacy.html"));
  // The address changes while the game runs and the very next call has to return it, so the
  // fallback must not be cached.
  Services::Instance().settings.privacyPolicyAddress = "https://example.com/privacy";
  EXPECT_EQ(SDKManager::PrivacyPolicyURL(), "https://example.com/privacy");
}

TEST_F(Settings, FaultyFileIsReportedWithoutItsSecrets) {
  const std::string path = dataFolder + "/services.json";
  // The string is never closed, so parsing fails after the token has been read. The error has to
  // name the file without quoting its text. The temporary stream closes at the end of this
  // statement, before the file is read.
  std::ofstream(path) << R"({"storeClientToken": "hush-hush)";
  EXPECT_EQ(ServiceSettings::Read(path).storeClientToken, "");
  EXPECT_TRUE(TakeError(path));
  EXPECT_FALSE(HasLogged("hush-hush"));
}

}  // namespace
}  // namespace qingya
