/*
 * Fills a fixed set of slots with the items of the chosen tab. Showing the screen, changing the
 * tab and the knapsack event lead to the same refill, which reads the game data afresh, so the
 * screen keeps no item list of its own. The flag set on opening decides where closing leads.
 */
#include "life/screens/UIKnapsack.h"

#include "data/records/GameData.h"
#include "engine/ui/ScrollView.h"
#include "framework/ToggleExt.h"
#include "life/screens/KnapsackItem.h"
#include "life/screens/UIGame.h"
#include "life/screens/UIMainPanel.h"

namespace qingya {
namespace {

/// The tabs that follow the first, which shows everything.
constexpr GameItemType kTabKinds[] = {GameItemType::Prop, GameItemType::Equip, GameItemType::Skill};

}  // namespace

QINGYA_COMPONENT(UIKnapsack);

void UIKnapsack::Open(bool isFromLife) {
  UIManager::ShowAsyn<UIKnapsack>([isFromLife](UIKnapsack& screen) { screen.Init(isFromLife); });
}

void UIKnapsack::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, itemGroup, toggleGroup, scroll, close, close3);
}

void UIKnapsack::OnCreate() {
  for (const Ref<ToggleExt>& tab : toggleGroup)
    tab->AddChangeListener(Bind(this, &UIKnapsack::ToggleOnValueChanged));
  close->onClick.Add(Bind(this, &UIKnapsack::Close));
  close3->onClick.Add(Bind(this, &UIKnapsack::Close));
}

void UIKnapsack::AddEventListners() {
  EventSystem::Register(Const::Event_KnapsackChanage, Bind(this, &UIKnapsack::UpdateItem));
}

void UIKnapsack::RemoveEventListners() {
  EventSystem::Cancel(Const::Event_KnapsackChanage, Bind(this, &UIKnapsack::UpdateItem));
}

void UIKnapsack::Show() {
  UIBase::Show();
  toggleGroup.front()->SetOn(true);
  // Called outright, since the first tab may be on already and then has no change to report.
  UpdateItem();
}

GameItemList UIKnapsack::ItemsOfTab() const {
  for (std::size_t i = 0; i < std::size(kTabKinds); ++i) {
    // Tab 0 has no kind, hence the offset: tab 1 is Prop, tab 2 Equip, tab 3 Skill. With none of
    // these on, the kinds are joined below, equipment first.
    if (toggleGroup.at(i + 1)->IsOn()) return GameDataManager::GetGameItems(kTabKinds[i]);
  }
  GameItemList all;
  for (const GameItemType kind : {GameItemType::Equip, GameItemType::Skill, GameItemType::Prop}) {
    const GameItemList items = GameDataManager::GetGameItems(kind);
    all.insert(all.end(), items.begin(), items.end());
  }
  return all;
}

void UIKnapsack::UpdateItem() {
  const int capacity = GameDataManager::Data().knapsackData.knapsackCount;
  const GameItemList items = ItemsOfTab();
  for (int i = 0; i < std::ssize(itemGroup); ++i) {
    itemGroup[i]->SetLocked(i >= capacity);
    // With a capacity of 20 and 5 items, slots 0 to 4 are filled, 5 to 19 are cleared, and those
    // after are cleared and locked. Items beyond the capacity are not shown.
    itemGroup[i]->SetData(i < capacity && i < std::ssize(items) ? items[i] : nullptr);
  }
}

void UIKnapsack::ToggleOnValueChanged(bool isOn) {
  // A switch turns one tab off and another on; only the latter needs a refill.
  if (!isOn) return;
  UpdateItem();
  scroll->StopMovement();
  scroll->SetVerticalPosition(1);
}

void UIKnapsack::Close() { isGameing ? UIManager::ShowAsyn<UIGame>() : UIManager::ShowAsyn<UIMainPanel>(); }

}  // namespace qingya
