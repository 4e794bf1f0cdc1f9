/*
 * Puts a text on a button and runs the given action at most once per `Init`, since `Click`
 * disables the button until the next one. Pointer events drive the pressed look; the derived
 * options only add parts.
 */
#include "life/screens/OptionItem.h"

#include "framework/PointerEventExtension.h"
#include "framework/StringExtension.h"

namespace qingya {

QINGYA_COMPONENT(OptionItem);
QINGYA_COMPONENT(OptionAdItem);
QINGYA_COMPONENT(DramaOptionItem);

void OptionItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, optionItem, des);
  // May be absent from a layout, so `ShowPress` tests it before use.
  in.FindOptional("press", press);
}

void OptionItem::OnCreate() {
  optionItem->onClick.Add(Bind(this, &OptionItem::Click));
  AddPointerEventLingger(optionItem, PointerKind::Down,
                         Bind(this, [this] { ShowPress(optionItem->IsEnabled()); }));
  AddPointerEventLingger(optionItem, PointerKind::Up, Bind(this, [this] { ShowPress(false); }));
}

void OptionItem::Init(const std::string& mes, Action action) {
  optionItem->SetEnabled(true);
  optionItem->SetInteractable(true);
  clickAction = std::move(action);
  des->SetText(StringExtension::ToConversionSpace(mes));
  ShowPress(false);
}

void OptionItem::Click() {
  // Comes before the action, which may call `Init` for the next choice; disabling afterwards would
  // switch that new option off.
  optionItem->SetEnabled(false);
  clickAction();
}

void OptionItem::ShowPress(bool isPressed) {
  if (press) press->SetActive(isPressed && optionItem->IsInteractable());
}

void OptionAdItem::Load(LayoutReader& in) {
  OptionItem::Load(in);
  in.FindOptional("ad", ad);
}

void OptionAdItem::ShowADICON(bool isAd) {
  if (ad) ad->SetActive(isAd);
}

void DramaOptionItem::Load(LayoutReader& in) {
  OptionAdItem::Load(in);
  QINGYA_FIND(in, last);
}

}  // namespace qingya
