#pragma once

#include <vector>

#include "life/screens/ShopItem.h"

namespace qingya {

/// A floating offer of the system screen, sold for soul crystals at its list price.
class GoldFingerShopItem : public ShopItem {
 protected:
  void OnEnable() override;
  void OnDisable() override { anim.Kill(); }
  void ShowInfo() override;
  void SetPrice(int) override {}
  void SetSoulPrice(int soulPrice) override;

 private:
  void Sold(const GameItemPtr& offer);

  Tween anim;
};

/// The offers of this life, and the button that rolls new ones.
class UIGoldfingerShopPanel : public MonoBase {
 public:
  void UpdateUI();
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void PlayAd();

  Ref<ButtonExt> ad;
  Ref<CurrencyItem> rerollPrice;
  std::vector<Ref<GoldFingerShopItem>> shop_itemList;
};

}  // namespace qingya
