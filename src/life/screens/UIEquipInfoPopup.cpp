#include "life/screens/UIEquipInfoPopup.h"

namespace qingya {

QINGYA_COMPONENT(UIEquipInfoPopup);

void UIEquipInfoPopup::View(GameItemPtr item, bool isCheck, bool isShowBattle) {
  UIManager::ShowAsynPopUp<UIEquipInfoPopup>(
      [=](UIEquipInfoPopup& popup) { popup.Init(item, isCheck, isShowBattle); });
}
void UIEquipInfoPopup::Init(GameItemPtr, bool, bool) {}
void UIEquipInfoPopup::Init(const skill_Info&) {}
void UIEquipInfoPopup::Init(const role_skill_Info&) {}
void UIEquipInfoPopup::Init(const prop_mj_Info&) {}
void UIEquipInfoPopup::InitShop(GameItemPtr, PriceType, int) {}
void UIEquipInfoPopup::ShowDiscard(Action) {}
void UIEquipInfoPopup::Hide() { UIBase::Hide(); }
void UIEquipInfoPopup::OnCreate() {}
void UIEquipInfoPopup::Load(LayoutReader& in) { UIBase::Load(in); }

}  // namespace qingya
