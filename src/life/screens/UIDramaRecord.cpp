#include "life/screens/UIDramaRecord.h"

namespace qingya {

QINGYA_COMPONENT(UIDramaRecord);
void UIDramaRecord::Show() { UIBase::Show(); }
void UIDramaRecord::Load(LayoutReader& in) { UIBase::Load(in); }
void UIDramaRecord::OnCreate() {}
void UIDramaRecord::Hide() { UIBase::Hide(); }
void UIDramaRecord::OnStart() {}
void UIDramaRecord::Close() {}
void UIDramaRecord::SelectToggle(int) {}

}  // namespace qingya
