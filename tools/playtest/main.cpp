// Plays the real game without a window, only by pointer events on what is visible.

#include <fmt/core.h>

#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "Lives.h"
#include "Shots.h"
#include "framework/StringExtension.h"

namespace qingya {
namespace {

constexpr const char* kUsage =
    R"(usage: playtest lives [--count N] [--seed S] [--policy steady|random] [--story]
       playtest shots DIR
)";

// One unknown flag or bad value rejects the whole line, while a repeated flag keeps its last
// value.
std::optional<LivesOptions> ParseLivesOptions(std::span<const std::string_view> words) {
  LivesOptions options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view flag = words[i];
    if (flag == "--story") {
      options.tellsStory = true;
      continue;
    }
    // Steps onto the value, so `--count 3 --seed 7` has its flags at 0 and 2. The bounds check
    // covers a flag that ends the line.
    const std::string_view value = ++i < words.size() ? words[i] : "";
    const std::optional<int> number = StringExtension::ParseInt(value);
    // An empty optional compares less than any number, so a word that is no number fails here just
    // as 0 does.
    if (flag == "--count" && number > 0) {
      options.count = *number;
    } else if (flag == "--seed" && number) {
      options.seed = *number;
    } else if (flag == "--policy" && (value == "steady" || value == "random")) {
      options.isRandom = value == "random";
    } else {
      return std::nullopt;
    }
  }
  return options;
}

/// Nothing when the words are no command.
std::optional<bool> Run(std::span<const std::string_view> words) {
  if (words.size() == 2 && words[0] == "shots") return TakeShots(std::string(words[1]));
  if (words.empty() || words[0] != "lives") return std::nullopt;
  const std::optional<LivesOptions> options = ParseLivesOptions(words.subspan(1));
  // False means that the lives were played and failed; nothing means that none was started.
  return options ? std::optional(PlayLives(*options)) : std::nullopt;
}

}  // namespace
}  // namespace qingya

int main(int argc, char** argv) {
  // The temporary vector outlives the call to Run, which is as long as the span needs it.
  const std::optional<bool> hasPassed = qingya::Run(std::vector<std::string_view>(argv + 1, argv + argc));
  if (!hasPassed) fmt::print(stderr, "{}", qingya::kUsage);
  // Status 2 tells a mistyped command from a failed run.
  return !hasPassed ? 2 : *hasPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
