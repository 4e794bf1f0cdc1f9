#pragma once

#include <string>

#include "data/tables/TextBoxInfo.h"
#include "framework/Panels.h"
#include "framework/WidgetList.h"
#include "realm/screens/UIExperienceMap.h"

namespace qingya {

class ExpTextBoxItem;
class UIExpBuffGroup;
class UIGamePropertyPanel;

/// The screen of an expedition: its map, what it has gained, and a story log that grows by one box a tap.
/// Each expedition has a screen of its own.
class UIExperience : public UIBase {
 public:
  /// Ends the expedition behind the curtain, shows the screen `T` and pays the loot. Only the first call
  /// counts.
  template <class T>
  static void ExitExperience() {
    Leave([](const Action& shown) { UIManager::ShowAsyn<T>(shown); });
  }

  void ContinueClick();
  void CreateDramaItem(const TextBoxInfo& info);
  void CreateDramaItem(const std::string& des, const std::string& option = {},
                       const Action& clickAction = {});
  UIExperienceMap& Map() const { return *map; }

  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void AddEventListners() override { ForEachListener(EventSystem::Register); }
  void RemoveEventListners() override { ForEachListener(EventSystem::Cancel); }

 private:
  /// `showNext` shows the next screen and then runs its argument.
  static void Leave(const Callback<const Action&>& showNext);

  void ForEachListener(void (*apply)(int id, const EventHandler& handler));
  bool CanContinue() const;
  void SetCanContinue(bool canContinue);
  void ContinueDrama() { SetCanContinue(true); }
  void PauseDrama() { SetCanContinue(false); }
  void AddTextBoxItem(const Callback<ExpTextBoxItem&>& fill);
  void ScrollChanged(Vec2 position);
  void UpdateRole();
  void UpdateBuff();
  void UpdateAward();

  Ref<Node> textGroup, awardGroup;
  Ref<UIGamePropertyPanel> gameProperty;
  Ref<ButtonExt> experience, sign, entrance, continueBtn;
  Ref<TextExt> fightingText;
  Ref<ScrollView> scroll;
  Ref<UIExperienceMap> map;
  Ref<UIExpBuffGroup> buffList;
  WidgetList<AwardItem> awardList{*this, "ExpAwardItem"};

  Tween scrollTween;
  int boxesLoading = 0;
  bool isCanContinue = true;
  bool isScrollBottom = false;
  bool isLeaving = false;
};

}  // namespace qingya
