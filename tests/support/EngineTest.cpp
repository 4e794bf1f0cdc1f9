/*
 * Runs the engine frame by frame for a test, with the clock, the random source and the data folder
 * under its control. Log lines reach the fixture through a listener from before the engine starts
 * until after it is gone. Errors gather until TakeError excuses them, and the destructor reports
 * the rest as failures.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>

#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "support/TemporaryFolder.h"

namespace qingya {
namespace {

// Keeps a view and not a copy of the text, so the predicate must be used up within the call that
// made it.
auto Containing(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

EngineTest::EngineTest() : dataFolder(MakeTemporaryFolder()) {
  // Set before the engine starts, so that errors during the start are counted too.
  Log::SetListener([this](Log::Level level, const std::string& line) {
    logLines.push_back(line);
    if (level == Log::Level::Error) errors.push_back(line);
  });
  StartEngine(kLaunchTime);
}

EngineTest::~EngineTest() {
  // The engine goes first, while the listener can still catch errors of its shutdown. The listener
  // holds this object and must be gone before the members are.
  engine.reset();
  Log::SetListener(nullptr);
  for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
}

void EngineTest::StartEngine(std::int64_t clockSeconds) {
  engine.emplace();
  Application::Instance().SetDataFolder(dataFolder);
  Clock::Script(clockSeconds, kUtcOffsetSeconds);
  Random::Seed(1);
}

// The time is read before the old engine goes, and the new run continues from that whole second. A
// crash skips Quit, so whatever Quit would do is left undone.
void EngineTest::RestartEngine(Exit exit) {
  const std::int64_t now = Clock::NowMilliseconds() / 1000;
  if (exit == Exit::Clean) engine->Quit();
  engine.reset();
  StartEngine(now);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(kFrameSeconds);
}

// Rounds up to whole frames: 0.01 seconds is 0.6 of a frame and runs one.
void EngineTest::Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrameSeconds))); }

// A condition that already holds costs no frame. It is asked once more after the loop, so one that
// comes true on the last frame still counts; it should therefore have no side effects.
bool EngineTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (float waited = 0; waited < seconds && !condition(); waited += kFrameSeconds) Step();
  return condition();
}

void EngineTest::SkipClock(std::int64_t seconds) {
  Clock::Script(Clock::NowMilliseconds() / 1000 + seconds, Clock::UtcOffsetSeconds());
}

// No frame runs in between, so nothing but the stamp sees the later date.
void EngineTest::AtAFarLaterDate(const std::function<void()>& stamp) {
  constexpr std::int64_t kIn2099 = 4070908800;
  const std::int64_t now = Clock::NowMilliseconds() / 1000;
  Clock::Script(kIn2099, Clock::UtcOffsetSeconds());
  stamp();
  Clock::Script(now, Clock::UtcOffsetSeconds());
}

bool EngineTest::HasLogged(std::string_view text) const {
  return std::ranges::any_of(logLines, Containing(text));
}

std::vector<std::string> EngineTest::LinesLogged(std::string_view text) const {
  std::vector<std::string> lines;
  std::ranges::copy_if(logLines, std::back_inserter(lines), Containing(text));
  return lines;
}

// One call takes out every error that matches, so a second call with the same text finds only
// newer ones.
bool EngineTest::TakeError(std::string_view text) { return std::erase_if(errors, Containing(text)) > 0; }

}  // namespace qingya
