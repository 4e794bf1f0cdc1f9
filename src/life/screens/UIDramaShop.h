#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

class QualityOddsBar;
class ShopItem;

/// What the merchant deals in on one visit.
enum class DramaShopType { Skill, Equip, Medicine, Prop };

/// The wandering merchant: six wares of one kind, of which the player may buy one.
class UIDramaShop : public UIBase {
 public:
  /// Draws the kind of the next merchant.
  static DramaShopType GetShopType();

  void Init(DramaShopType kind);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void ShowAnim() override;

 private:
  void RandShop();
  void RefreshItem();
  void AddFairyStone();

  Ref<ButtonExt> close, close2, addFairyStone, refresh;
  Ref<TextExt> randomCountText, titleText;
  Ref<Image> title, frame, role;
  Ref<QualityOddsBar> qualityProbability;
  std::vector<Ref<ShopItem>> itemGroup;
  DramaShopType shopType = DramaShopType::Skill;
  /// Refreshes used on this visit.
  int randomCount = 0;
  Tween entrance;
};

}  // namespace qingya
