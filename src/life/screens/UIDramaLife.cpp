/*
 * Lists the life path's rewards from the highest realm down, and lets both of its buttons close
 * the panel.
 */
#include "life/screens/UIDramaLife.h"

#include "life/screens/LifeAwardItem.h"
#include "platform/SDKManager.h"

namespace qingya {

QINGYA_COMPONENT(UIDramaLife);

void UIDramaLife::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, close, continueBtn, itemGroup);
}

void UIDramaLife::OnCreate() {
  close->onClick.Add(Bind(this, &UIDramaLife::Click));
  continueBtn->onClick.Add(Bind(this, &UIDramaLife::Click));
}

void UIDramaLife::Show() {
  UIBase::Show();
  if (!SDKManager::TrackUnrecorded("guide", "guide_5_20")) SDKManager::TrackUnrecorded("guide", "enter_peak");
  // The numbers count down to 1: with five items the first gets 5 and the last 1. The layout must
  // therefore list the items from top to bottom.
  int realm = static_cast<int>(itemGroup.size());
  for (const Ref<LifeAwardItem>& item : itemGroup) item->Init(realm--);
}

void UIDramaLife::Click() {
  Hide();
  SDKManager::TrackUnrecorded("guide", "guide_5_21");
}

}  // namespace qingya
