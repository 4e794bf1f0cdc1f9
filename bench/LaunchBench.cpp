#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/system/Application.h"

namespace qingya {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct Run {
  double milliseconds = 0;
  double peakMiB = 0;
};

/// From the start of a program to its end after its first frame; nothing when it did not open a window.
std::optional<Run> RunProgram(const char* program) {
  std::string path = Application::ProgramFolder() + "/" + program;
  char* const arguments[] = {path.data(), nullptr};
  rusage usage{};
  pid_t child = 0;
  int status = 0;
  const auto start = SteadyClock::now();
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
      wait4(child, &status, 0, &usage) != child || status != 0) {
    return std::nullopt;
  }
  return Run{std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count(),
             static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The game's launch up to its first frame, against a bare window of its size that shows one line of text:
// the two are launched by turns, so that a shared machine's load weighs on both alike. Needs a display.
void Launch(benchmark::State& state) {
  double bare = 0;
  double game = 0;
  double barePeak = 0;
  double gamePeak = 0;
  for ([[maybe_unused]] auto _ : state) {
    const std::optional<Run> bareRun = RunProgram("bare_window");
    const std::optional<Run> gameRun = RunProgram("first_frame");
    if (!bareRun || !gameRun) {
      state.SkipWithError("it did not open a window");
      break;
    }
    bare += bareRun->milliseconds;
    game += gameRun->milliseconds;
    barePeak = std::max(barePeak, bareRun->peakMiB);
    gamePeak = std::max(gamePeak, gameRun->peakMiB);
    state.SetIterationTime(gameRun->milliseconds / 1000);
  }
  state.counters["bare_ms"] = benchmark::Counter(bare, benchmark::Counter::kAvgIterations);
  state.counters["game_over_bare"] = bare > 0 ? game / bare : 0;
  state.counters["bare_peak_mib"] = barePeak;
  state.counters["game_peak_mib"] = gamePeak;
}
BENCHMARK(Launch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace qingya
