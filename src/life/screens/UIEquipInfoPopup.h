#pragma once

#include "framework/Panels.h"
#include "life/ItemTrade.h"

namespace qingya {

class EquipInfoPanel;
class ToggleExt;
struct ItemCard;
struct prop_mj_Info;
struct role_skill_Info;
struct skill_Info;

/// Shows one item in full and offers what can be done with it: sell, wear, use, buy or discard. Equipment and
/// skills are compared with what is worn in their place.
class UIEquipInfoPopup : public UIBase {
 public:
  /// Opens the popup and calls `Init`.
  static void View(const GameItemPtr& item, bool isCheck, bool isShowBattle);

  /// `isCheck` offers no action; `isShowBattle` compares the item with what is worn.
  void Init(GameItemPtr item, bool isCheck, bool isShowBattle);
  // Cards that are only to be read.
  void Init(GameItemPtr blessData) { Init(std::move(blessData), true, false); }
  void Init(const skill_Info& skill);
  void Init(const role_skill_Info& roleSkill);
  void Init(const prop_mj_Info& mjInfo);
  /// Offers the item for sale.
  void InitShop(GameItemPtr item, PriceType currency, int cost);

  // Call these after `Init`; each lasts until the popup hides.
  void ShowDiscard(Action action);
  /// Runs once the price has been paid.
  void SetBuyAction(Action success) { buyAction = std::move(success); }
  /// Runs when the popup hides, for whatever reason.
  void SetCloseAction(Action action) { closeAction = std::move(action); }

  /// Wears the item on display, without auto-sell.
  void Equip();

  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  /// Starts every opening: no action is offered and nothing is compared.
  void CloseAll();
  /// False when the item has lost its row.
  bool ShowItem(GameItemPtr item);
  void ShowCard(const ItemCard& card);
  void ShowCloseOn(const EquipInfoPanel& card);
  void Compare();
  void OfferActions(bool canWear);
  void ShowSwitch(ToggleExt& toggle);

  void Discard();
  void BuyAndEquip();

  Ref<EquipInfoPanel> equipInfoPanelNew, equipInfoPanel;
  Ref<ButtonExt> sell, equip, buyAndEquip, use, discard, bg;
  Ref<TextExt> sellPrice, price, buyDes;
  Ref<ToggleExt> sellToggle, sellToggleEquip;
  Ref<Node> sellPriceRow, priceRow, fairy, soul;

  GameItemPtr info;
  PriceType priceType = PriceType::Fairy;
  int gameItemPrice = 0;
  Action buyAction;
  Action closeAction;
  Action discardAction;
};

}  // namespace qingya
