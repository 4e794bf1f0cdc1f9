#pragma once

#include "framework/ToggleExt.h"
#include "growth/screens/TierBadge.h"

// The cards of the creation wizard. Given no row, a card shows question marks and cannot be picked.

namespace qingya {

/// A nature on offer.
class CharacterToggle : public ToggleExt {
 public:
  void SetData(const face_2_Info* nature);
  void Load(LayoutReader& in) override;

 protected:
  void OnStart() override;
  void ToggleChanged(bool isOn) override;

 private:
  void UpdateScale();

  Ref<TierBadge> badge;
};

/// A fate on offer.
class FateItem : public MonoBase {
 public:
  void SetData(const fate_Info* fate, bool isRetained);
  void SetSelected(bool isSelected);
  void Load(LayoutReader& in) override;

  Ref<ButtonExt> item;

 private:
  Ref<TierBadge> badge;
  Ref<Node> select, last, light;
};

/// A set of spirit roots on offer.
class SpiritRootItem : public MonoBase {
 public:
  void SetData(const element_Info* roots);
  const element_Info* Info() const { return info; }
  void SetSelected(bool isSelected) { select->SetActive(isSelected); }
  void Load(LayoutReader& in) override;

  Ref<ButtonExt> spiritRootItem_Btn;

 private:
  Ref<TierBadge> badge;
  Ref<Node> select;
  const element_Info* info = nullptr;
};

}  // namespace qingya
