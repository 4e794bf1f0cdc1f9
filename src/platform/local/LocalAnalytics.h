#pragma once

#include <cstddef>
#include <string>

#include "engine/system/CappedFile.h"
#include "platform/Services.h"

namespace qingya {

/// The analytics of the offline game: a line `<seconds> <event> <property>=<value>` for each event in
/// `analytics.log` in the save folder that the run holds, the value in quotes when it is not one plain word.
/// A full file loses its older half. Lines that the disk did not take wait for the next event, and go in
/// whole. Nothing leaves the machine.
class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr std::size_t kMostBytes = std::size_t{128} * 1024;

  void SetUp(const std::string& appKey, int platform) override;
  void Track(const std::string& event, const std::string& property, const std::string& value) override;

 private:
  void Append(const std::string& entry);

  /// The lines not yet in the file.
  CappedFile::Backlog unwritten;
};

}  // namespace qingya
