#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/system/Application.h"

namespace qingya {
namespace {

/// A real sound device whose output goes nowhere, so that the benchmark needs no sound card.
void OpenSilentDevice(Mixer& mixer) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  Application::Instance().hasWindow = true;
  // An effect opens the device, so that its opening is not counted in the change.
  mixer.PlayEffect("button", 1);
}

/// The game thread's seconds for a change of music.
double TimedChange(Mixer& mixer, const char* key) {
  const auto start = std::chrono::steady_clock::now();
  mixer.PlayMusic(key, 1);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The first change to the longest music of the game, with the device just opened.
void FirstMusicChange(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Mixer mixer;
    OpenSilentDevice(mixer);
    state.SetIterationTime(TimedChange(mixer, "game"));
  }
}
BENCHMARK(FirstMusicChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The first music with whatever sound the machine has, looked for on the game's thread as a launch does. On a
// machine without a sound card no device opens, and that must cost the frame nothing either.
void FirstMusicOnTheMachine(benchmark::State& state) {
  unsetenv("SDL_AUDIODRIVER");
  for ([[maybe_unused]] auto _ : state) {
    Mixer mixer;
    Application::Instance().hasWindow = true;
    state.SetIterationTime(TimedChange(mixer, "game"));
  }
}
BENCHMARK(FirstMusicOnTheMachine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Back and forth between two musics that have each played before.
void MusicChangeBack(benchmark::State& state) {
  Mixer mixer;
  OpenSilentDevice(mixer);
  mixer.PlayMusic("game", 1);
  mixer.PlayMusic("home", 1);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  bool isGame = false;
  for ([[maybe_unused]] auto _ : state)
    state.SetIterationTime(TimedChange(mixer, (isGame = !isGame) ? "game" : "home"));
}
BENCHMARK(MusicChangeBack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace qingya
