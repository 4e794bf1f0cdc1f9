#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace qingya {

/// What each line of a log says, without the time that begins it (`stamp`, a regular expression). A line
/// that begins otherwise is given whole, and what follows the last line break is marked as cut, so that a
/// line that was glued to another or cut short matches no line that was written.
inline std::vector<std::string> SayingsOf(std::string_view log, const std::string& stamp) {
  const std::regex line("^" + stamp + " (.*)$");
  std::vector<std::string> sayings;
  while (!log.empty()) {
    const std::size_t end = log.find('\n');
    const std::string text(log.substr(0, end));
    std::smatch found;
    if (end == std::string_view::npos) {
      sayings.push_back("cut: " + text);
    } else {
      sayings.push_back(std::regex_match(text, found, line) ? found[1].str() : text);
    }
    log.remove_prefix(end == std::string_view::npos ? log.size() : end + 1);
  }
  return sayings;
}

/// The sayings that are none of those `written`.
inline std::vector<std::string> StraysOf(const std::vector<std::string>& sayings,
                                         const std::vector<std::string>& written) {
  std::vector<std::string> strays;
  std::ranges::copy_if(sayings, std::back_inserter(strays), [&written](const std::string& saying) {
    return std::ranges::find(written, saying) == written.end();
  });
  return strays;
}

/// What a log says once lines were written through a full disk: no line glued or cut, the first saying
/// `first` unless that is empty, the last `last`, and `newest` just before it when what waited was kept.
inline void ExpectWholeLines(const std::vector<std::string>& sayings, const std::vector<std::string>& written,
                             const std::string& first, const std::string& last,
                             const std::optional<std::string>& newest) {
  EXPECT_THAT(StraysOf(sayings, written), testing::IsEmpty()) << "lines glued or cut";
  ASSERT_FALSE(sayings.empty());
  if (!first.empty()) {
    EXPECT_EQ(sayings.front(), first);
  }
  EXPECT_EQ(sayings.back(), last);
  if (newest) {
    ASSERT_GE(sayings.size(), 2u);
    EXPECT_EQ(sayings.end()[-2], *newest) << "the newest waited";
  }
}

}  // namespace qingya
