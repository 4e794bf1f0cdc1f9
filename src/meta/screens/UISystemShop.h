#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/records/GameItemData.h"
#include "meta/screens/FramedScreen.h"

namespace qingya {

class CurrencyItem;
class SystemKnapsackItem;
class UISystemShopItem;
class UISystemShopToggle;

/// The screen of the `DrawShop`: a tab for each tier, the stock of the tier on show, and the system backpack.
class UISystemShop : public FramedScreen {
 public:
  void Show() override;
  void Hide() override;
  void Close() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void AddEventListners() override;
  void RemoveEventListners() override;

 private:
  void ToggleChanage(int index);
  /// Shows the tier's stock and the draw controls, or in their place what unlocks it.
  void ShowTier(int tier, bool isOpen);
  void UpdateUI();
  void UpdateProgress();
  void UpdateBackpack();
  void UpdateTime();
  void AutoRefresh();
  void RefreshShop();

  /// The slots that hold an item.
  std::vector<int> GetIndexList() const;
  /// Tells the player when there is no room for a prize, or no prize.
  bool CanDraw(const std::string& backpackFullMessage) const;
  /// Named apart from the component's `Draw`, which a plain `Draw()` would hide.
  void DrawPrize();
  void StartDraw();
  /// Moves the light one step on.
  void Select();
  void AdvancedDraw();
  void Reveal();
  void DrawEnd();
  void PayBeforeQuit();
  void AddDrawExp();

  int SlotCount() const { return static_cast<int>(shopItemList.size()); }

  Ref<ButtonExt> draw, advancedDraw, refresh;
  Ref<Node> drawControls, lockNotice, progressGo, progress, shade;
  Ref<TextExt> progressText, lockDes, time;
  Ref<CurrencyItem> atmaPrice;
  std::vector<Ref<SystemKnapsackItem>> knapsackGroup;
  std::vector<Ref<UISystemShopItem>> shopItemList;
  std::vector<Ref<UISystemShopToggle>> toggleArray;
  Vec2 fullProgress;

  int level = 1;  ///< The tier on show.
  bool isLocked = false;
  /// A prize is being revealed, so the stock must stay as it is.
  /// What the running draw will end on; null between draws.
  GameItemPtr prize;
  /// The slots that the light has yet to visit; the last holds the prize.
  std::deque<int> indexList;
  Ref<UISystemShopItem> selectItem;
  TimerTask timeTask;
};

}  // namespace qingya
