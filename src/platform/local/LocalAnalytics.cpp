#include "platform/local/LocalAnalytics.h"

#include <fmt/format.h>

#include "engine/system/Application.h"
#include "engine/system/CappedFile.h"
#include "engine/system/Time.h"

namespace qingya {
namespace {

void Append(const std::string& entry) {
  const std::string line = fmt::format("{} {}\n", Clock::NowMilliseconds() / 1000, entry);
  CappedFile::Append(Application::Instance().DataFolder() + "/analytics.log", line,
                     LocalAnalytics::kMostBytes);
}

}  // namespace

void LocalAnalytics::SetUp(const std::string&, int) { Append("launch"); }

void LocalAnalytics::Track(const std::string& event, const std::string& property, const std::string& value) {
  Append(fmt::format("{} {}={}", event, property, value));
}

}  // namespace qingya
