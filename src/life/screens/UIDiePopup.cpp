#include "life/screens/UIDiePopup.h"

#include "data/records/LifeReset.h"

namespace qingya {

QINGYA_COMPONENT(UIDiePopup);
void UIDiePopup::Show() { UIBase::Show(); }
void UIDiePopup::Load(LayoutReader& in) { UIBase::Load(in); }
void UIDiePopup::OnCreate() {}
void UIDiePopup::GameOver() { ResetLifeRecords(); }

}  // namespace qingya
