/*
 * Declares the popup that lists the secret realms, whose cards come from a widget list and whose
 * detail widgets follow the selected card.
 */
#pragma once

#include <vector>

#include "framework/Panels.h"
#include "framework/WidgetList.h"
#include "realm/screens/RealmIcons.h"
#include "realm/screens/UIExperienceItem.h"

namespace qingya {

/// The list of secret realms, with what the selected one asks and offers.
class UIExperiencePopup : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void SlideIn();
  void FillCard(UIExperienceItem& card, const experience_Info& info);
  void SelectItem(UIExperienceItem& card);
  void ShowSelection();
  void UpdateTime();

  Ref<Image> title, bg;
  Ref<TextExt> fightingText, recommend, enemyLevel, time;
  Ref<ButtonExt> close;
  Ref<Node> frame, btnGroup;
  std::vector<Ref<ExperienceAwardItem>> awardGroup;
  std::vector<Ref<UIExpBuffItem>> equipBuffGroup, enemyUpGroup;
  WidgetList<UIExperienceItem> itemList{*this, "UIExperienceItem"};
  // Empty until the first card is filled; SelectItem and ShowSelection dereference it and so rely
  // on a filled list.
  Ref<UIExperienceItem> selectItem;
  // Held while the countdown runs, and cancelled by Hide or once a challenge is free.
  TimerTask timeTask;
};

}  // namespace qingya
