#include "life/screens/UIDramaShop.h"

namespace qingya {

QINGYA_COMPONENT(UIDramaShop);

DramaShopType UIDramaShop::GetShopType() { return {}; }
void UIDramaShop::Init(DramaShopType) {}
void UIDramaShop::OnCreate() {}
void UIDramaShop::ShowAnim() {}
void UIDramaShop::Load(LayoutReader& in) { UIBase::Load(in); }

}  // namespace qingya
