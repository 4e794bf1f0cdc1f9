/*
 * Filters the skill rows in stages: by realm, then by quality, then by part, each overload
 * starting from the result of the wider one.
 */
#include "life/SkillQueries.h"

#include "data/records/UniqueList.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"

namespace qingya {

// A row lists several role levels and fits if the given one is among them.
SkillQueries::SkillRows SkillQueries::GetSkillList(int roleLevel) {
  return StaticData::GetInfoListWhere<skill_Info>(
      [&](const skill_Info& row) { return Contains(row.RoleLevel, roleLevel); });
}

// Quality comes first here but second in GetSkillListToQuality. Both are ints, so the compiler
// will not notice a swap.
SkillQueries::SkillRows SkillQueries::GetSkillList(int quality, int roleLevel, SkillPartType type) {
  SkillRows rows = GetSkillListToQuality(roleLevel, quality);
  std::erase_if(rows, [&](const skill_Info* row) { return row->type != static_cast<int>(type); });
  return rows;
}

SkillQueries::SkillRows SkillQueries::GetSkillListToQuality(int roleLevel, int quality) {
  SkillRows rows = GetSkillList(roleLevel);
  std::erase_if(rows, [&](const skill_Info* row) { return row->Quality != quality; });
  return rows;
}

}  // namespace qingya
