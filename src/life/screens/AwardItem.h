#pragma once

#include <string>

#include "data/records/GameItemData.h"
#include "framework/Panels.h"

namespace qingya {

/// The item slot: an icon in the frame of its quality, with a count and a name plate. A tap shows the item's
/// card. Every other view of an item derives from it; only `icon` has to be in the layout.
class AwardItem : public MonoBase {
 public:
  /// Null shows an empty slot.
  virtual void SetData(GameItemPtr data);
  virtual void Empty();
  /// Shows or hides the name plate.
  virtual void SetName(bool isShow);
  /// Forgets the item but keeps its looks.
  virtual void CleanInfo() { info = nullptr; }
  const GameItemPtr& Info() const { return info; }

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  virtual void Click();
  virtual void ShowInfo();
  virtual void SetIcon(const std::string& iconName);
  virtual void SetCount(int num);
  virtual void SetBG(int level);

  // What `SetData` tells a subclass: the list prices in fairy stones and in soul crystals, then the kind.
  virtual void SetPrice(int /*price*/) {}
  virtual void SetSoulPrice(int /*price*/) {}
  virtual void Equip() {}
  virtual void Prop() {}
  virtual void Skill() {}
  virtual void Benediction() {}

  Ref<Image> icon, bg;
  Ref<TextExt> count, name;
  Ref<ButtonExt> icon_Btn;
  GameItemPtr info;

 private:
  void ShowKind();
  void ShowLook(const std::string& iconName, int quality, const std::string& itemName);
  void SetPrices(int fairyStones, int soulCrystals);
};

}  // namespace qingya
