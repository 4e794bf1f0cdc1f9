#include "platform/local/LocalAnalytics.h"

#include <fmt/format.h>

#include "engine/system/CappedFile.h"
#include "engine/system/SaveFolder.h"
#include "engine/system/Time.h"

namespace qingya {
namespace {

std::string Line(const std::string& entry) {
  return fmt::format("{} {}\n", Clock::NowMilliseconds() / 1000, entry);
}

}  // namespace

void LocalAnalytics::Append(const std::string& entry) {
  // Only into the folder that this run holds: a copy of the game started beside another writes nothing.
  SaveFolder::OfRun().Claim();
  unwritten.Write("analytics.log", Line(entry), kMostBytes,
                  [](const std::string& note) { return Line(fmt::format("set_aside note={}", note)); });
}

void LocalAnalytics::SetUp(const std::string&, int) { Append("launch"); }

void LocalAnalytics::Track(const std::string& event, const std::string& property, const std::string& value) {
  Append(fmt::format("{} {}={}", event, property, value));
}

}  // namespace qingya
