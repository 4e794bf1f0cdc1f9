/*
 * Fills the cards of the creation wizard from sheet rows. All three go through `ShowOffer`, which
 * keeps badge and control in step: a row is shown and can be picked, a null row does neither. The
 * nature card takes its size from its own toggle, whereas the other two are told from outside
 * whether they are selected.
 */
#include "growth/screens/CreationCards.h"

namespace qingya {
namespace {

constexpr float kChosenNatureScale = 1.1f;
constexpr Vec2 kChosenFateScale{1.05f, 1.1f};
constexpr int kFirstGlowingTier = 4;

template <class Row>
void ShowOffer(const Row* row, TierBadge& badge, Selectable& control) {
  row ? badge.Show(*row) : badge.ShowUnknown();
  control.SetInteractable(row != nullptr);
}

}  // namespace

QINGYA_COMPONENT(CharacterToggle);
QINGYA_COMPONENT(FateItem);
QINGYA_COMPONENT(SpiritRootItem);

void CharacterToggle::Load(LayoutReader& in) {
  ToggleExt::Load(in);
  QINGYA_FIND(in, badge);
}

void CharacterToggle::SetData(const face_2_Info* nature) { ShowOffer(nature, *badge, *toggle); }

void CharacterToggle::OnStart() {
  // The toggle may start switched on, so the scale is set here without waiting for a change.
  ToggleExt::OnStart();
  UpdateScale();
}

void CharacterToggle::ToggleChanged(bool isOn) {
  ToggleExt::ToggleChanged(isOn);
  UpdateScale();
}

void CharacterToggle::UpdateScale() { GetNode().SetScale(IsOn() ? kChosenNatureScale : 1); }

void FateItem::Load(LayoutReader& in) { QINGYA_FIND(in, item, badge, select, last, light); }

void FateItem::SetData(const fate_Info* fate, bool isRetained) {
  ShowOffer(fate, *badge, *item);
  // Fates of tier 4 and above glow; an unknown card never does.
  light->SetActive(fate && fate->Type >= kFirstGlowingTier);
  last->SetActive(isRetained);
}

void FateItem::SetSelected(bool isSelected) {
  select->SetActive(isSelected);
  GetNode().SetScale(isSelected ? kChosenFateScale : Vec2{1, 1});
}

void SpiritRootItem::Load(LayoutReader& in) { QINGYA_FIND(in, spiritRootItem_Btn, badge, select); }

void SpiritRootItem::SetData(const element_Info* roots) {
  // Null is stored as well, so `Info` does not keep returning the row of an earlier hand.
  info = roots;
  ShowOffer(roots, *badge, *spiritRootItem_Btn);
}

}  // namespace qingya
