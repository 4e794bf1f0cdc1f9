#pragma once

#include "framework/Panels.h"

namespace qingya {

/// An amount beside the icon of its currency, such as a price.
class CurrencyItem : public MonoBase {
 public:
  void SetNum(int num) { text->SetText(num); }
  void Load(LayoutReader& in) override { QINGYA_FIND(in, icon, text); }

  Ref<Image> icon;

 private:
  Ref<TextExt> text;
};

/// A purse that keeps itself current while it is on screen.
class LiveCurrencyItem : public CurrencyItem {
 protected:
  explicit LiveCurrencyItem(int event) : changeEvent(event) {}
  virtual int Amount() const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowAmount() { SetNum(Amount()); }

  int changeEvent;
};

/// The player's soul crystals.
class AtmaItem : public LiveCurrencyItem {
 public:
  AtmaItem() : LiveCurrencyItem(Const::Event_AtmaChanage) {}

 protected:
  int Amount() const override;
};

/// The fairy stones of this life.
class FairyStoneItem : public LiveCurrencyItem {
 public:
  FairyStoneItem() : LiveCurrencyItem(Const::Event_FairyStoneChanage) {}

 protected:
  int Amount() const override;
};

}  // namespace qingya
