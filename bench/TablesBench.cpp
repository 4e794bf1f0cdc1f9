/*
 * Measures the time to load and parse the static data sheets with a fresh engine per iteration,
 * whose construction and destruction are timed too.
 */
#include <benchmark/benchmark.h>

#include "data/tables/StaticData.h"
#include "engine/Engine.h"

namespace qingya {
namespace {

void ReadAndParseAllSheets(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Engine engine;
    StaticData::InitInfo(StaticData::Load, [&] { state.SkipWithError("the sheets did not load"); });
    engine.Step(0);
  }
}
BENCHMARK(ReadAndParseAllSheets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qingya
