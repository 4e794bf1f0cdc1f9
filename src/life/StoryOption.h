#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/TextBoxInfo.h"
#include "engine/system/Geometry.h"

namespace qingya {

/// One of the three options of a story box.
struct StoryOption {
  static constexpr int kCount = 3;

  int index = 0;  ///< From 1.
  std::string text;
  std::string trial;
  std::string passedID, failedID;  ///< Follow-up rows.
  std::string effect;              ///< A reward entry that is applied in silence.
  bool isAd = false;

  /// All empty for an index outside 1 to 3.
  static StoryOption Of(const TextBoxInfo& info, int index);
  /// Those that have a text; none when the first has none.
  static std::vector<StoryOption> AllOf(const TextBoxInfo& info);
};

/// Whether the row names a picture, which moves its options into the event popup.
bool HasInset(const TextBoxInfo& info);

/// The place that a sheet's "x;y" cell gives a portrait or its name; nothing without two values.
std::optional<Vec2> ToPosition(const std::vector<int>& xy);

struct TrialResult {
  bool isPassed = false;
  std::string text;  ///< How the attribute measured up; empty when none was compared.
};

/// Runs the trial "attribute code:value" and takes what a fate may charge for it. An empty trial passes.
TrialResult OptionTest(const std::string& des);

}  // namespace qingya
