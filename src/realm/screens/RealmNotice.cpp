/*
 * Plays the talking figure when a notice opens, lists the run's loot if the layout has room for
 * it, and offers a heal in return for a video. Load has to come before Show, which decides by
 * awardGroup whether to fill the list.
 */
#include "realm/screens/RealmNotice.h"

#include "data/records/ExperienceData.h"
#include "life/screens/AwardItem.h"
#include "life/screens/TalkingFigure.h"
#include "platform/SDKManager.h"

namespace qingya {

void RealmNotice::Load(LayoutReader& in) {
  UIBase::Load(in);
  in.FindOptional("awardGroup", awardGroup);
}

void RealmNotice::Show() {
  UIBase::Show();
  // The layout's root node must carry a TalkingFigure, as the result is used unchecked.
  GetNode().GetComponent<TalkingFigure>()->Play();
  if (!awardGroup) return;
  awardList.Show(awardGroup, ExperienceGameDataManager::Data().gameItems,
                 [](AwardItem& slot, const GameItemPtr& item) { slot.SetData(item); });
}

void RealmNotice::HealForVideo(VideoType placement, const Action& healed) {
  // Adds the whole maximum whatever is left, and does so before healed runs, so that healed reads
  // the new hit points.
  SDKManager::ShowVideo(placement, Bind(this, [healed] {
                          ExperienceGameDataManager::AddHp(ExperienceGameDataManager::GetMaxHp());
                          healed();
                        }));
}

}  // namespace qingya
