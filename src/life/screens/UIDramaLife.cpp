#include "life/screens/UIDramaLife.h"

namespace qingya {

QINGYA_COMPONENT(UIDramaLife);
void UIDramaLife::Show() { UIBase::Show(); }
void UIDramaLife::Load(LayoutReader& in) { UIBase::Load(in); }
void UIDramaLife::OnCreate() {}

}  // namespace qingya
