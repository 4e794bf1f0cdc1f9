#include "life/screens/UIDramaLife.h"

#include "life/screens/LifeAwardItem.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

/// Sends a value that has never been recorded as sent, without recording it.
bool TrackUnrecorded(const std::string& value) {
  if (!SDKManager::IsTrackEvent(value)) return false;
  SDKManager::TrackEvent("guide", value);
  return true;
}

}  // namespace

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
  if (!TrackUnrecorded("guide_5_20")) TrackUnrecorded("enter_peak");
  int realm = static_cast<int>(itemGroup.size());
  for (const Ref<LifeAwardItem>& item : itemGroup) item->Init(realm--);
}

void UIDramaLife::Click() {
  Hide();
  TrackUnrecorded("guide_5_21");
}

}  // namespace qingya
