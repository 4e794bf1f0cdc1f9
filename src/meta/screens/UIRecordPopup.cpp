/*
 * Fills its list with the love or the friendship events of the drama record when Init() is called,
 * and destroys itself on Hide(), so Init() has to run for each opening.
 */
#include "meta/screens/UIRecordPopup.h"

#include "data/records/DramaData.h"
#include "meta/screens/RecordList.h"

namespace qingya {

QINGYA_COMPONENT(UIRecordPopup);

void UIRecordPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, close, group);
}

void UIRecordPopup::OnCreate() { close->onClick.Add(Bind(this, &UIRecordPopup::Hide)); }

void UIRecordPopup::Init(RoleType dramaType) {
  const DramaRecordData& record = DramaRecordDataManager::Data();
  group->Show(dramaType == RoleType::Love ? record.passLoveEvent : record.passFreendEvent);
}

void UIRecordPopup::Hide() {
  UIBase::Hide();
  UIManager::Destroy<UIRecordPopup>();
}

}  // namespace qingya
