#include "platform/local/LocalAnalytics.h"

#include <fmt/format.h>

#include "engine/system/Application.h"
#include "engine/system/CappedFile.h"
#include "engine/system/Time.h"

namespace qingya {
namespace {

std::string Line(const std::string& entry) {
  return fmt::format("{} {}\n", Clock::NowMilliseconds() / 1000, entry);
}

}  // namespace

void LocalAnalytics::Append(const std::string& entry) {
  unwritten += Line(entry);
  CappedFile::KeepNewerLines(unwritten, kMostBytes / 4);
  // Only what did not reach the file waits: a line that a full disk cut short is finished, never repeated.
  unwritten.erase(0, CappedFile::Append(Application::Instance().DataFolder() + "/analytics.log", unwritten,
                                        kMostBytes, [](const std::string& note) {
                                          return Line(fmt::format("set_aside note={}", note));
                                        }));
}

void LocalAnalytics::SetUp(const std::string&, int) { Append("launch"); }

void LocalAnalytics::Track(const std::string& event, const std::string& property, const std::string& value) {
  Append(fmt::format("{} {}={}", event, property, value));
}

}  // namespace qingya
