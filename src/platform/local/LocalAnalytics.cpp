#include "platform/local/LocalAnalytics.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/system/Application.h"
#include "engine/system/Time.h"

namespace qingya {
namespace {

void DropOlderHalf(const std::string& path) {
  const std::string lines = ReadFile(path).value_or("");
  const std::size_t cut =
      lines.find('\n', lines.size() - std::min(lines.size(), LocalAnalytics::kMostBytes / 2));
  std::ofstream file(path);
  if (cut != std::string::npos) file << lines.substr(cut + 1);
}

void Append(const std::string& entry) {
  const std::string path = Application::Instance().DataFolder() + "/analytics.log";
  const std::string line = fmt::format("{} {}\n", Clock::NowMilliseconds() / 1000, entry);
  std::error_code noFile;
  const auto size = std::filesystem::file_size(path, noFile);
  if (!noFile && size + line.size() > LocalAnalytics::kMostBytes) DropOlderHalf(path);
  std::ofstream(path, std::ios::app) << line;
}

}  // namespace

void LocalAnalytics::SetUp(const std::string&, int) { Append("launch"); }

void LocalAnalytics::Track(const std::string& event, const std::string& property, const std::string& value) {
  Append(fmt::format("{} {}={}", event, property, value));
}

}  // namespace qingya
