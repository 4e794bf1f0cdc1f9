#include "engine/system/AsideCopies.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

namespace qingya::AsideCopies {
namespace {

namespace fs = std::filesystem;

/// The counters of the copies `<file>.<counter>.bad`, oldest first.
std::vector<int> CopyCounters(const fs::path& folder, std::string_view file) {
  const std::string prefix = fmt::format("{}.", file);
  constexpr std::string_view kSuffix = ".bad";
  std::vector<int> counters;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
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

fs::path CopyPath(const fs::path& folder, std::string_view file, int counter) {
  return folder / fmt::format("{}.{}.bad", file, counter);
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& folder, std::string_view file, const fs::path& source,
                                  std::error_code& error) {
  std::vector<int> counters = CopyCounters(folder, file);
  const fs::path copy = CopyPath(folder, file, NextCounter(counters));
  fs::rename(source, copy, error);
  if (error) return std::nullopt;
  const auto excess = std::ssize(counters) + 1 - kKept;
  std::error_code ignored;
  for (auto oldest = counters.begin(); oldest < counters.begin() + std::max<std::ptrdiff_t>(excess, 0);
       ++oldest) {
    fs::remove(CopyPath(folder, file, *oldest), ignored);
  }
  return copy;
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
