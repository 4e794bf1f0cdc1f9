/*
 * Shows one item card, a second one for the piece worn in its place, and the buttons that fit the
 * occasion. Every opening passes through CloseAll, which hides all offers; Init, InitShop and
 * ShowDiscard then switch on what applies. The buttons act on `info`, the item on display, which
 * is null for cards made from a table row. Buy, discard and close actions belong to a single
 * opening, and Hide clears them before anything new can start.
 */
#include "life/screens/UIEquipInfoPopup.h"

#include "data/records/BoxData.h"
#include "data/tables/StaticData.h"
#include "framework/ToggleExt.h"
#include "life/screens/EquipInfoPanel.h"
#include "life/screens/UIDramaShop.h"
#include "meta/screens/CurrencyOfferPopup.h"
#include "realm/screens/UIExperienceDramaShop.h"

namespace qingya {
namespace {

// Call this only once ShowItem has succeeded: the prop's row is read without a null check.
bool IsUsable(const GameItemData& item) {
  return item.type == GameItemType::Prop && StaticData::GetInfo<prop_Info>(item.id)->Use != 1;
}

const char* BuyLabel(const GameItemData& item) {
  if (item.type == GameItemType::Equip) return "购买并装备";
  if (item.type == GameItemType::Skill) return "购买并学习";
  return ItemTrade::IsElixir(item) ? "购买并使用" : "购买";
}

void OfferCurrency(PriceType currency) {
  currency == PriceType::Fairy ? UIManager::ShowAsynPopUp<UIGetFairyStone>()
                               : UIManager::ShowAsynPopUp<UIGetSuolPopup>();
}

// Either kind of shop may have opened the popup, so both are tried; the purchase ends the visit.
void CloseDramaShop() {
  if (UIManager::IsShown<UIDramaShop>()) UIManager::HideUI<UIDramaShop>();
  if (UIManager::IsShown<UIExperienceDramaShop>()) UIManager::HideUI<UIExperienceDramaShop>();
}

}  // namespace

QINGYA_COMPONENT(UIEquipInfoPopup);

void UIEquipInfoPopup::View(const GameItemPtr& item, bool isCheck, bool isShowBattle) {
  UIManager::ShowAsynPopUp<UIEquipInfoPopup>(
      [=](UIEquipInfoPopup& popup) { popup.Init(item, isCheck, isShowBattle); });
}

void UIEquipInfoPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, equipInfoPanelNew, equipInfoPanel, sell, equip, buyAndEquip, use, discard, bg, sellPrice,
              price, sellToggle, sellToggleEquip, sellPriceRow, priceRow, fairy, soul);
  buyDes = buyAndEquip->GetNode().GetComponentInChildren<TextExt>();
}

void UIEquipInfoPopup::OnCreate() {
  // The item is read at the click, not when the button is wired, so one binding serves every
  // opening. The action goes before Hide, while the item is still the one shown.
  const auto actAndHide = [this](ButtonExt& button, void (*action)(const GameItemPtr&)) {
    button.onClick.Add(Bind(this, [this, action] {
      action(info);
      Hide();
    }));
  };
  actAndHide(*sell, ItemTrade::Sell);
  actAndHide(*equip, ItemTrade::EquipAndSell);
  actAndHide(*use, ItemTrade::Use);
  buyAndEquip->onClick.Add(Bind(this, &UIEquipInfoPopup::BuyAndEquip));
  discard->onClick.Add(Bind(this, &UIEquipInfoPopup::Discard));
  bg->onClick.Add(Bind(this, &UIEquipInfoPopup::Hide));
  // Both switches write the same setting: one stands by the sell offer, the other by the shop's.
  for (const Ref<ToggleExt>& toggle : {sellToggle, sellToggleEquip}) {
    toggle->AddChangeListener([](bool isOn) { BoxDataManager::SetAutoSell(isOn); });
  }
}

void UIEquipInfoPopup::Init(GameItemPtr item, bool isCheck, bool isShowBattle) {
  if (!item) Log::Error("notEquipItemInfo为空");
  if (!ShowItem(std::move(item))) return Hide();
  // The worn piece is compared by pointer, so viewing the very item that is worn offers neither a
  // comparison nor the equip button.
  const bool canWear = isShowBattle && info->IsWearable() && ItemTrade::WornInPlaceOf(*info) != info;
  if (canWear) Compare();
  // For a card that is only to be read, CloseAll runs a second time and takes away the worn card
  // that Compare may have shown.
  isCheck ? CloseAll() : OfferActions(canWear);
}

void UIEquipInfoPopup::Init(const skill_Info& skill) { ShowCard(ItemCard::Of(skill)); }

void UIEquipInfoPopup::Init(const role_skill_Info& roleSkill) { ShowCard(ItemCard::Of(roleSkill)); }

void UIEquipInfoPopup::Init(const prop_mj_Info& mjInfo) { ShowCard(ItemCard::Of(mjInfo)); }

void UIEquipInfoPopup::InitShop(GameItemPtr item, PriceType currency, int cost) {
  // ShowItem comes first because it hides the price row and buttons that are switched on below.
  if (!ShowItem(std::move(item))) return Hide();
  priceType = currency;
  gameItemPrice = cost;
  fairy->SetActive(currency == PriceType::Fairy);
  soul->SetActive(currency == PriceType::Soul);
  price->SetText(cost);
  priceRow->SetActive(true);
  buyDes->SetText(BuyLabel(*info));
  buyAndEquip->SetActive(true);
  ShowSwitch(*sellToggleEquip);
  if (info->IsWearable()) Compare();
  // Of two pieces side by side, the upper card takes over the close button.
  if (info->type == GameItemType::Equip && equipInfoPanel->GetNode().IsActive()) ShowCloseOn(*equipInfoPanel);
}

void UIEquipInfoPopup::CloseAll() {
  for (const NodeArg part :
       std::initializer_list<NodeArg>{sell, equip, use, buyAndEquip, sellPriceRow, priceRow, sellToggle,
                                      sellToggleEquip, equipInfoPanel}) {
    part->SetActive(false);
  }
  ShowCloseOn(*equipInfoPanelNew);
}

// Exactly one of the two cards gets the close button, picked by its address.
void UIEquipInfoPopup::ShowCloseOn(const EquipInfoPanel& card) {
  for (const Ref<EquipInfoPanel>& each : {equipInfoPanel, equipInfoPanelNew})
    each->SetShowClose(each.Get() == &card);
}

void UIEquipInfoPopup::ShowCard(const ItemCard& card) {
  CloseAll();
  // A card from a table row has no item behind it, and the item of the last opening must not stay
  // within reach of the buttons.
  info = nullptr;
  equipInfoPanelNew->UpdateUI(card);
}

// The offers are cleared before the item is checked, so a failed opening leaves none of the old
// ones behind.
bool UIEquipInfoPopup::ShowItem(GameItemPtr item) {
  CloseAll();
  info = std::move(item);
  return info && equipInfoPanelNew->Init(*info);
}

void UIEquipInfoPopup::Compare() {
  // Set before the early return below, so an item for an empty place shows its power change as
  // well.
  equipInfoPanelNew->SetBattler(ItemTrade::PowerChange(info));
  const GameItemPtr worn = ItemTrade::WornInPlaceOf(*info);
  if (!worn || !equipInfoPanel->Init(*worn)) return;
  equipInfoPanel->SetActive(true);
  equipInfoPanelNew->CompareWith(*equipInfoPanel);
}

void UIEquipInfoPopup::OfferActions(bool canWear) {
  use->SetActive(IsUsable(*info));
  if (!info->IsWearable()) return;
  sell->SetActive(true);
  sellPriceRow->SetActive(true);
  sellPrice->SetText(ItemTrade::SellPrice(*info));
  equip->SetActive(canWear);
  // The second card is visible only if Compare found something worn, so Compare has to run before
  // this. Without a worn piece there is nothing to sell automatically, and the switch stays
  // hidden.
  if (equipInfoPanel->GetNode().IsActive()) ShowSwitch(*sellToggle);
}

void UIEquipInfoPopup::ShowSwitch(ToggleExt& toggle) {
  toggle.SetActive(true);
  // Shows the stored setting without an event, which would only write it back.
  toggle.toggle->SetOnWithoutNotify(BoxDataManager::Data().isAutoSell);
}

void UIEquipInfoPopup::ShowDiscard(Action action) {
  discardAction = std::move(action);
  discard->SetActive(true);
}

void UIEquipInfoPopup::Equip() {
  if (info) ItemTrade::Equip(info);
  Hide();
}

void UIEquipInfoPopup::Discard() {
  // Has to run before Hide, which clears the action.
  Take(discardAction)();
  Hide();
}

void UIEquipInfoPopup::BuyAndEquip() {
  // Held separately, so that paying, the buy action and delivery all concern the same item even if
  // `info` changes on the way.
  const GameItemPtr ware = info;
  // The order matters: an item that cannot be received costs nothing, and one that cannot be paid
  // for runs no buy action and is not delivered. In both cases the popup stays open, the second
  // time with an offer of the missing currency.
  if (!ItemTrade::CheckCanReceive(ware)) return;
  if (!ItemTrade::Pay(priceType, gameItemPrice)) return OfferCurrency(priceType);
  Take(buyAction)();
  ItemTrade::Deliver(ware);
  Hide();
  CloseDramaShop();
}

void UIEquipInfoPopup::Hide() {
  // Hiding can release an action that opens this popup anew, so everything of this opening goes first.
  buyAction = {};
  discardAction = {};
  discard->SetActive(false);
  const Action closed = Take(closeAction);
  UIBase::Hide();
  // Runs after the base has hidden the popup; if it opens the popup again, that opening is not
  // undone here.
  closed();
}

}  // namespace qingya
