/*
 * Checks timed tasks and the time helpers on a clock that the tests move themselves. Tasks run as
 * frames pass, so a test lets time or single frames go by and compares the number of calls.
 */
#include "framework/TimerSystem.h"

#include <limits>
#include <vector>

#include "framework/TimeUtil.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

class Timers : public EngineTest {
 protected:
  int calls = 0;
  const Action countCall = [this] { ++calls; };
};

TEST_F(Timers, ATaskFiresWhenDueAndAsOftenAsItsCount) {
  Every(0.5f, countCall, 2);
  Wait(0.45f);
  EXPECT_EQ(calls, 0);
  Wait(0.1f);
  EXPECT_EQ(calls, 1);
  Wait(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(Timers, ALateTaskCatchesUpOneCallAFrame) {
  Every(1, countCall);
  // All 3.5 s pass at once, so three calls are due and come one per frame. The fourth follows at 4
  // s: due times count from the start, not from the late calls.
  Time::Advance(3.5f);
  for (const int expected : {1, 2, 3, 3}) {
    Step();
    EXPECT_EQ(calls, expected);
  }
  Wait(0.5f);
  EXPECT_EQ(calls, 4);
}

TEST_F(Timers, OnlyRealTimeAndFrameTasksRunWhileTimeStandsStill) {
  Time::SetScale(0);
  After(0.1f, [] { FAIL(); });
  // The true asks for real time, so this runs after 100 ms although the scale is 0. The two frames
  // stepped below are too short to reach it.
  TimerSystem::Instance()->AddTimeTask(countCall, 100, 1, true, PETimeUnit::Millisecond);
  AfterFrames(2, countCall);
  Step();
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  Wait(1);
  EXPECT_EQ(calls, 2);
}

TEST_F(Timers, ACallbackMayDeleteItsTaskAndAddOneForTheNextFrame) {
  TimerTask task;
  // task is captured by reference because it gets its value only after this lambda has been made.
  task = Every(0, [&] {
    EXPECT_TRUE(TimerSystem::Instance()->DeleteTimeTask(task));
    // Even with no delay, a task added during a frame waits for the next one.
    After(0, countCall);
  });
  Step();
  EXPECT_EQ(calls, 0);
  Step(5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(TimerSystem::Instance()->DeleteTimeTask(task));
}

TEST_F(Timers, AThrowingTaskGoesOnAndOneWithoutItsOwnerEnds) {
  auto owner = std::make_unique<Object>();
  // The exception is reported and the task stays. Its binding to owner is what ends it, so two of
  // the four frames count.
  Every(0, Bind(owner.get(), [this] {
          ++calls;
          throw std::runtime_error("boom");
        }));
  Step(2);
  owner.reset();
  Step(2);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(TakeError("调用定时任务回调出错...:boom"));
}

TEST_F(Timers, TheDayChangesAtLocalMidnight) {
  // The clock starts at noon, so this leaves one minute to midnight; 59 s later it is 23:59:59.
  SkipClock(12 * 3600 - 60);
  const std::int64_t beforeMidnight = TimeUtil::GetTimeStamp();
  SkipClock(59);
  EXPECT_FALSE(TimeUtil::IsPassDay(beforeMidnight));
  SkipClock(1);
  EXPECT_TRUE(TimeUtil::IsPassDay(beforeMidnight));
  EXPECT_EQ(TimeUtil::GetNowDateTime().day, 6);
  EXPECT_TRUE(TimeUtil::IsPassDay(TimeUtil::GetTimeStamp() + 24L * 3600)) << "a later day differs as well";
  EXPECT_TRUE(TimeUtil::IsPassDay(0));
}

TEST_F(Timers, TheTimeSinceAStampCountsFrom1970AtTheEarliestAndALaterStampIsMovedBackToNow) {
  const std::int64_t now = TimeUtil::GetTimeStamp();
  std::vector<std::int64_t> movedBack;
  const auto since = [&](std::int64_t stamp) {
    return TimeUtil::SecondsSince(stamp, [&](std::int64_t to) { movedBack.push_back(to); });
  };
  EXPECT_EQ(since(now - 90), 90);
  EXPECT_EQ(since(0), now);
  // A stamp before 1970 counts as 0. Subtracting the smallest 64-bit value from now would
  // overflow.
  for (const std::int64_t early : {std::int64_t{-1}, std::numeric_limits<std::int64_t>::min()})
    EXPECT_EQ(since(early), now) << early << ": before 1970, with no overflow";
  EXPECT_TRUE(movedBack.empty());
  EXPECT_EQ(since(std::numeric_limits<std::int64_t>::max()), 0);
  EXPECT_THAT(movedBack, testing::ElementsAre(now));
}

TEST(DurationText, ShowsTheFieldsThatItsSizeCallsFor) {
  using enum TimeSeparator;
  // 90061 is 86400 + 3600 + 60 + 1. With true, no more than the two largest fields are shown, as
  // for 86400 below.
  EXPECT_EQ(TimeUtil::GetSecondToFormat(90061, false, Chinese), "1天01时01分01秒");
  EXPECT_EQ(TimeUtil::GetSecondToFormat(86400, true, Chinese), "1天00时");
  EXPECT_EQ(TimeUtil::GetSecondToFormat(3600, false, Colon), "1:00:00");
  EXPECT_EQ(TimeUtil::GetSecondToFormat(125, true, English), "2m05s");
  EXPECT_EQ(TimeUtil::GetSecondToFormat(0, true, Chinese), "0秒");
  EXPECT_EQ(TimeUtil::GetSecondStrings(3725), "01 : 02 : 05");
  EXPECT_EQ(TimeUtil::GetSecondStrings(65), "01 : 05");
}

}  // namespace
}  // namespace qingya
