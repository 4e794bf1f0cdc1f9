#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Application.h"

namespace qingya {
namespace {

// From the start of a program to its first frame. Needs a display.
void Launch(benchmark::State& state, const char* program) {
  std::string path = Application::ProgramFolder() + "/" + program;
  char* const arguments[] = {path.data(), nullptr};
  rusage usage{};
  for ([[maybe_unused]] auto _ : state) {
    pid_t child = 0;
    int status = 0;
    const bool hasRun = posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
                        wait4(child, &status, 0, &usage) == child;
    if (hasRun && status == 0) continue;
    state.SkipWithError("it did not open a window");
    break;
  }
  state.counters["peak_mib"] = usage.ru_maxrss / 1024.0;
}
BENCHMARK_CAPTURE(Launch, bare_window, "bare_window")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(Launch, game, "first_frame")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace qingya
