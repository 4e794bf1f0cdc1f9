#pragma once

#include <vector>

#include "data/records/GameItemData.h"
#include "framework/Panels.h"

namespace qingya {

class KnapsackItem;
class ScrollView;
class ToggleExt;

/// The knapsack screen: the life's items in tabs, and the locked slots beyond its capacity.
class UIKnapsack : public UIBase {
 public:
  /// Opens the screen and calls `Init`.
  static void Open(bool isFromLife);
  /// Whether closing leads back to the life screen, and not home.
  void Init(bool isFromLife) { isGameing = isFromLife; }
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void AddEventListners() override;
  void RemoveEventListners() override;

 private:
  GameItemList ItemsOfTab() const;
  void UpdateItem();
  void ToggleOnValueChanged(bool isOn);
  void Close();

  std::vector<Ref<KnapsackItem>> itemGroup;
  std::vector<Ref<ToggleExt>> toggleGroup;
  Ref<ScrollView> scroll;
  Ref<ButtonExt> close, close3;
  bool isGameing = false;
};

}  // namespace qingya
