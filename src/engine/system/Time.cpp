/*
 * Keeps a run's frame time and wall clock as values held through RunLocal. Advance moves the frame
 * time and the getters only read it, so it stands still between two steps. A scripted wall clock
 * is built on the unscaled frame time; without a script the device's clock answers.
 */
#include "engine/system/Time.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/system/RunLocal.h"

namespace qingya {
namespace {

struct FrameTime {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int frameCount = 0;
};

struct ScriptedClock {
  std::optional<std::int64_t> launchMilliseconds;
  int utcOffsetSeconds = 0;
};

std::int64_t MillisecondsSinceLaunch() { return static_cast<std::int64_t>(Time::RealNow() * 1000); }

}  // namespace

double Time::Now() { return RunLocal<FrameTime>().now; }
float Time::Delta() { return RunLocal<FrameTime>().delta; }
double Time::RealNow() { return RunLocal<FrameTime>().realNow; }
float Time::RealDelta() { return RunLocal<FrameTime>().realDelta; }
int Time::FrameCount() { return RunLocal<FrameTime>().frameCount; }
float Time::Scale() { return RunLocal<FrameTime>().scale; }
void Time::SetScale(float scale) { RunLocal<FrameTime>().scale = scale; }

void Time::Advance(float realSeconds) {
  auto& time = RunLocal<FrameTime>();
  time.realDelta = realSeconds;
  // The scale is read here, so a new one counts from the next frame on and leaves the time already
  // summed as it is.
  time.delta = realSeconds * time.scale;
  time.realNow += static_cast<double>(time.realDelta);
  time.now += static_cast<double>(time.delta);
  ++time.frameCount;
}

std::int64_t Clock::NowMilliseconds() {
  using namespace std::chrono;
  if (const auto launch = RunLocal<ScriptedClock>().launchMilliseconds)
    return *launch + MillisecondsSinceLaunch();
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::UtcOffsetSeconds() {
  const auto& script = RunLocal<ScriptedClock>();
  if (script.launchMilliseconds) return script.utcOffsetSeconds;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

void Clock::Script(std::int64_t seconds, int utcOffsetSeconds) {
  // Stores what the clock would have read at launch, so that NowMilliseconds need only add the
  // time since. Script(100, 0) at 2.5 real seconds stores 100000 - 2500 = 97500; at 4 seconds the
  // clock reads 101500.
  RunLocal<ScriptedClock>() = {seconds * 1000 - MillisecondsSinceLaunch(), utcOffsetSeconds};
}

}  // namespace qingya
