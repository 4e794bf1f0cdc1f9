#pragma once

#include "life/screens/AwardItem.h"

namespace qingya {

/// A slot of the draw shop's stock. Its frame lights up as the draw passes over it.
class UISystemShopItem : public AwardItem {
 public:
  void Select() { select->SetActive(true); }
  void CancelSelect() { select->SetActive(false); }
  void Load(LayoutReader& in) override;

 protected:
  void ShowInfo() override;
  void SetBG(int quality) override;

 private:
  Ref<Node> select;
};

/// A slot of the system backpack; its card offers to discard the item.
class SystemKnapsackItem : public AwardItem {
 protected:
  void ShowInfo() override;

 private:
  void Discard();
};

}  // namespace qingya
