/*
 * Shows the current run's buffs, blessings and skills in three icon lists. UpdateBuff reads the
 * shared run record afresh at each call, so it has to be called again after the record changes.
 */
#include "realm/screens/UIExpBuffGroup.h"

#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"

namespace qingya {

QINGYA_COMPONENT(UIExpBuffGroup);

void UIExpBuffGroup::Load(LayoutReader& in) { QINGYA_FIND(in, buffs, blessings, skills); }

void UIExpBuffGroup::UpdateBuff() {
  const ExperienceGameData& run = ExperienceGameDataManager::Data();
  buffItem.Show(buffs, run.buffDic,
                [](UIExpBuffItem& icon, const auto& buff) { icon.UpdateInfo(buff.first, buff.second); });
  fateItemList.Show(blessings, run.blessList,
                    [](UIExpFateItem& icon, const GameItemPtr& blessing) { icon.UpdateInfo(blessing); });
  // The run stores skills as ids, so they are resolved to table rows first, whereas blessings are
  // already items.
  skillItemList.Show(skills, StaticData::GetInfoListInId<skill_mj_Info>(run.skillList),
                     [](UIExpFateItem& icon, const skill_mj_Info* skill) { icon.UpdateInfo(*skill); });
}

}  // namespace qingya
