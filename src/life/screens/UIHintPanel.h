#pragma once

#include <array>
#include <vector>

#include "framework/Panels.h"

namespace qingya {

class PropertyItem;

/// The battle power, rolling to its new value and fading again.
class UIFightItem : public MonoBase {
 public:
  void SetData(int battle);
  void Load(LayoutReader& in) override { QINGYA_FIND(in, fightingText); }

 private:
  Ref<TextExt> fightingText;
  int oldFighting = 0;
  Tween flash;
};

/// An overlay that pops up the battle power, and the stats that moved, whenever the power changes.
class UIHintPanel : public UIBase {
 public:
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void AddEventListners() override;
  void RemoveEventListners() override;

 private:
  /// In the order of the rows: attack, hit points, defence, speed.
  using Stats = std::array<int, 4>;

  static Stats CurrentStats();
  void UpdateBattle();

  Ref<UIFightItem> fightItem;
  Ref<Node> propertyItemGroupRoot;
  std::vector<Ref<PropertyItem>> propertyItemGroup;
  Stats oldStats{};
  int oldFighting = 0;
};

}  // namespace qingya
