/*
 * Ties a dot's image to one red point type: Load settles the type, and the dot is registered with
 * RedPointManager under it while it is enabled.
 */
#include "life/screens/RedPointItem.h"

#include "engine/ui/LayoutReader.h"
#include "meta/RedPointManager.h"

namespace qingya {

QINGYA_COMPONENT(RedPointItem);

void RedPointItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, redPoint);
  // An achievement level wins: a type given beside it is not read.
  if (int level = 0; in.Read("achievementLevel", level)) {
    type = RedPointManager::OfAchievementLevel(level);
    return;
  }
  const bool hasType = in.Choose("type", type,
                                 {{"Sign", RedPointType::Sign},
                                  {"Achievement", RedPointType::Achievement},
                                  {"Experience", RedPointType::Experience},
                                  {"Lift", RedPointType::Lift}});
  if (!hasType) in.Fail("a red dot needs a type or an achievementLevel");
}

void RedPointItem::OnEnable() {
  RedPointManager::Register(type, *this);
  // Changes made while the dot was disabled did not reach it, so it asks for the present state.
  UpdateState(RedPointManager::GetIsShow(type));
}

void RedPointItem::OnDisable() { RedPointManager::CancelRegister(type, *this); }

}  // namespace qingya
