#include "battle/SkillManager.h"

#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"

namespace qingya {

std::vector<const skill_Info*> SkillManager::GetSkillList(int roleLevel) {
  return StaticData::GetInfoListWhere<skill_Info>(
      [=](const skill_Info& row) { return std::ranges::count(row.RoleLevel, roleLevel) > 0; });
}

std::vector<const skill_Info*> SkillManager::GetSkillListToQuality(int roleLevel, int quality) {
  auto rows = GetSkillList(roleLevel);
  std::erase_if(rows, [=](const skill_Info* row) { return row->Quality != quality; });
  return rows;
}

std::vector<const skill_Info*> SkillManager::GetSkillList(int quality, int roleLevel, SkillPartType type) {
  auto rows = GetSkillListToQuality(roleLevel, quality);
  std::erase_if(rows, [=](const skill_Info* row) { return row->type != static_cast<int>(type); });
  return rows;
}

}  // namespace qingya
