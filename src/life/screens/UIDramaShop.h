#pragma once

#include "life/screens/MerchantStall.h"

namespace qingya {

class QualityOddsBar;

/// What the merchant deals in on one visit.
enum class DramaShopType { Skill, Equip, Medicine, Prop };

/// The wandering merchant: six wares of one kind, of which the player may buy one.
class UIDramaShop : public MerchantStall {
 public:
  UIDramaShop() : MerchantStall(VideoType::store_refresh, VideoType::store_bluestone_get) {}

  /// Draws the kind of the next merchant.
  static DramaShopType GetShopType();

  void Init(DramaShopType kind);
  void Load(LayoutReader& in) override;

 protected:
  GameItemList DrawWares() override;

 private:
  Ref<TextExt> titleText;
  Ref<QualityOddsBar> odds;
  DramaShopType shopType = DramaShopType::Skill;
};

}  // namespace qingya
