#include "engine/system/AsideCopies.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

namespace qingya::AsideCopies {
namespace {

namespace fs = std::filesystem;

/// The counters of the copies `<file>.<counter>.bad` among `names`, oldest first.
std::vector<int> CopyCounters(const std::vector<std::string>& names, std::string_view file) {
  const std::string prefix = fmt::format("{}.", file);
  constexpr std::string_view kSuffix = ".bad";
  std::vector<int> counters;
  for (const std::string& name : names) {
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) continue;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - kSuffix.size();
    int counter = 0;
    if (first < last && std::from_chars(first, last, counter).ptr == last && counter > 0)
      counters.push_back(counter);
  }
  std::ranges::sort(counters);
  return counters;
}

/// A counter that no copy has: one past the newest, or, when that would overflow (a copy named by hand), the
/// lowest that is free.
int NextCounter(const std::vector<int>& counters) {
  if (counters.empty()) return 1;
  if (counters.back() < std::numeric_limits<int>::max()) return counters.back() + 1;
  int next = 1;
  for (const int counter : counters) {
    if (counter > next) break;
    next = counter + 1;
  }
  return next;
}

std::string CopyName(std::string_view file, int counter) { return fmt::format("{}.{}.bad", file, counter); }

/// How many numbers a copy tries before it gives up: past the copies kept, only names given by hand, or the
/// copies of a folder that cannot be listed, are in the way.
constexpr int kMostNumbersTried = 10'000;

}  // namespace

std::optional<std::string> MoveAside(const SaveFolder& folder, std::string_view file, std::string_view source,
                                     std::error_code& error) {
  std::error_code unlisted;
  std::vector<int> counters = CopyCounters(folder.Names(unlisted), file);
  for (int tried = 0; tried < kMostNumbersTried; ++tried) {
    const int counter = NextCounter(counters);
    const std::string copy = CopyName(file, counter);
    error = folder.RenameOntoFree(source, copy);
    if (error.value() == EEXIST) {
      counters.insert(std::ranges::upper_bound(counters, counter), counter);
      continue;
    }
    if (error) return std::nullopt;
    if (unlisted) return copy;
    const auto excess = std::ssize(counters) + 1 - kKept;
    for (auto oldest = counters.begin(); oldest < counters.begin() + std::max<std::ptrdiff_t>(excess, 0);
         ++oldest) {
      (void)folder.Remove(CopyName(file, *oldest));
    }
    return copy;
  }
  return std::nullopt;
}

std::string_view Describe(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "文件夹";
    case fs::file_type::symlink: return "链接";
    default: return "特殊文件";
  }
}

std::string NoteOfSetAside(const fs::path& place, std::string_view what, const fs::path& copy) {
  return fmt::format("{}的位置是一个{}，已另存为 {}", place.filename().string(), what, copy.string());
}

}  // namespace qingya::AsideCopies
