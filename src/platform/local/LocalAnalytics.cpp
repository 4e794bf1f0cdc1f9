#include "platform/local/LocalAnalytics.h"

#include <fmt/format.h>

#include "engine/system/CappedFile.h"
#include "engine/system/Log.h"
#include "engine/system/SaveFolder.h"
#include "engine/system/Time.h"

namespace qingya {
namespace {

std::string Line(const std::string& entry) {
  return fmt::format("{} {}\n", Clock::NowMilliseconds() / 1000, entry);
}

/// `key=value`, the value as it is when it is one plain word, and otherwise in quotes, with its quotes,
/// backslashes and control characters escaped: a note with spaces and a path stays one value of one line.
std::string Pair(std::string_view key, std::string_view value) {
  const std::string escaped = Log::Escaped(value);
  if (escaped == value && value.find_first_of(" \"") == std::string_view::npos)
    return fmt::format("{}={}", key, value);
  std::string quoted;
  for (const char byte : escaped) {
    if (byte == '"') quoted += '\\';
    quoted += byte;
  }
  return fmt::format("{}=\"{}\"", key, quoted);
}

}  // namespace

void LocalAnalytics::Append(const std::string& entry) {
  // Only into the folder that this run holds: a copy of the game started beside another writes nothing.
  SaveFolder::OfRun().Claim();
  unwritten.Write("analytics.log", Line(entry), kMostBytes,
                  [](const std::string& note) { return Line("set_aside " + Pair("note", note)); });
}

void LocalAnalytics::SetUp(const std::string&, int) { Append("launch"); }

void LocalAnalytics::Track(const std::string& event, const std::string& property, const std::string& value) {
  Append(fmt::format("{} {}", event, Pair(property, value)));
}

}  // namespace qingya
