#include "meta/screens/CurrencyOfferPopup.h"

namespace qingya {

QINGYA_COMPONENT(UIGetFairyStone);
QINGYA_COMPONENT(UIGetSuolPopup);
void CurrencyOfferPopup::Show() { UIBase::Show(); }
void CurrencyOfferPopup::Load(LayoutReader& in) { UIBase::Load(in); }
void CurrencyOfferPopup::OnCreate() {}

}  // namespace qingya
