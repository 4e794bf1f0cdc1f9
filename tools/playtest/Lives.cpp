/*
 * Plays lives one act at a time until enough have ended, an error is noted or play stalls, and
 * then prints the figures as JSON. The run owns the game, the journal watches its frames, and one
 * of two players acts on it. The figures come from the run's counters and the journal's lists.
 */
#include "Lives.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "Journal.h"
#include "RandomPlayer.h"

namespace qingya {
namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// Takes a copy, since nth_element reorders it. Of 200 values it gives the one at index 198, the
// second largest; of 50, index 49, the largest.
float Percentile99(std::vector<float> values) {
  if (values.empty()) return 0;
  const auto at = values.begin() + std::ssize(values) * 99 / 100;
  std::ranges::nth_element(values, at);
  return *at;
}

// The run is not const because looking up a control that was never tapped adds it to the map with
// a count of 0.
nlohmann::ordered_json Report(PlayRun& run, const Journal& journal, int stalls, double realSeconds) {
  const auto each = [&](auto field) {
    auto list = nlohmann::ordered_json::array();
    for (const Journal::Life& life : journal.lives) list.push_back(std::invoke(field, life));
    return list;
  };
  return {{"lives", journal.lives.size()},
          {"errors", run.errors.size()},
          {"stalls", stalls},
          {"realms", each(&Journal::Life::realm)},
          {"ages", each(&Journal::Life::age)},
          {"taps", each(&Journal::Life::taps)},
          {"endings", each(&Journal::Life::ending)},
          {"battles",
           {{"fought", journal.battles.fought},
            {"won", journal.battles.won},
            {"out_of_bouts", journal.battles.outOfBouts}}},
          {"videos", {{"watched", run.taps["claimVideo"]}, {"closed_early", run.taps["closeVideo"]}}},
          {"panels", run.panelsSeen},
          {"frame_p99_ms", Rounded(static_cast<double>(Percentile99(run.frameMilliseconds)))},
          {"first_opening_ms", Rounded(static_cast<double>(run.firstOpeningMilliseconds))},
          {"times_real_time", std::round(run.Seconds() / realSeconds)},
          {"rss_mib", each([](const Journal::Life& life) { return Rounded(life.rssMib); })}};
}

}  // namespace

bool PlayLives(const LivesOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  // The journal and both players keep references to the run, so it is built first and destroyed
  // last.
  PlayRun run(options.seed);
  Journal journal(run, options.tellsStory);
  SteadyPlayer steady(run, options.seed);
  RandomPlayer random(run, journal, steady, options.seed);

  int stalls = 0;
  while (std::ssize(journal.lives) < options.count && run.errors.empty() && stalls == 0) {
    // Only frames of the first life are timed; the percentile leaves out the later ones.
    run.isTiming = journal.lives.empty();
    options.isRandom ? random.Act() : steady.Act();
    if (!journal.IsStalled()) continue;
    ++stalls;
    const UIBase* front = PlayRun::FrontPanel();
    fmt::print("seed {}: no way forward on {}\n", options.seed,
               front ? PlayRun::NameOf(*front) : "an empty screen");
    run.PrintLastActions();
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  fmt::print("{}\n", Report(run, journal, stalls, spent.count()).dump());
  return run.errors.empty() && stalls == 0;
}

}  // namespace qingya
