#pragma once

#include "life/screens/MerchantStall.h"
#include "life/screens/ShopItem.h"

namespace qingya {

class UIExperienceProgress;

/// A ware of a secret realm's shop. Its label shows what is charged, and a blessing wears its faction's
/// badge.
class ExperienceShopItem : public ShopItem {
 public:
  void SetData(GameItemPtr data) override;
  /// Counts from the next `SetData` on.
  void SetPriceMultiple(float factor) { multiple = factor; }
  void Load(LayoutReader& in) override;

 protected:
  void SetPrice(int listPrice) override;
  void Benediction() override;
  void ShowInfo() override;

 private:
  Ref<Image> typeIcon;
  float multiple = 1;
};

/// The shop of a secret realm. It is stocked anew for each visit, and closes after one purchase.
class UIExperienceDramaShop : public MerchantStall {
 public:
  UIExperienceDramaShop()
      : MerchantStall(VideoType::secret_store_refresh, VideoType::secret_store_bluestone) {}

  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  GameItemList DrawWares() override;

 private:
  std::vector<Ref<ExperienceShopItem>> slots;
  Ref<UIExperienceProgress> progress;
};

}  // namespace qingya
