#pragma once

#include "life/screens/AwardItem.h"
#include "life/screens/CurrencyItem.h"

namespace qingya {

/// A ware with its price; a tap offers to buy it for fairy stones.
class ShopItem : public AwardItem {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void ShowInfo() override;
  /// The label shows the list price; fates and a discount change only what is charged.
  void SetPrice(int listPrice) override;

  Ref<CurrencyItem> fairyPrice;
  int price = 0;
};

}  // namespace qingya
