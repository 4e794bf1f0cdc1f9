#pragma once

#include <vector>

#include "data/records/GameItemData.h"

namespace qingya {

struct skill_Info;

/// Selects the `skill` rows that can be drawn in a realm, in sheet order.
class SkillQueries {
 public:
  using SkillRows = std::vector<const skill_Info*>;

  static SkillRows GetSkillList(int roleLevel);
  static SkillRows GetSkillList(int quality, int roleLevel, SkillPartType type);
  static SkillRows GetSkillListToQuality(int roleLevel, int quality);
};

}  // namespace qingya
