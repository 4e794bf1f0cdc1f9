#pragma once

#include <vector>

#include "framework/Panels.h"
#include "framework/WidgetList.h"
#include "growth/Talents.h"
#include "growth/screens/UITalentItem.h"

namespace qingya {

class CurrencyItem;
class ScrollView;
class UITalentToggle;

/// The talent screen: one track at a time, with a button that buys its next talent.
class UITalent : public UIBase {
 public:
  /// The cards that have loaded, from the top.
  const std::vector<Ref<UITalentItem>>& Cards() const { return itemList.Rows(); }

  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void ChangedToggle(int track);
  /// Slides the cards out to the right (1) or the left (-1), and those of the chosen track in.
  void SlideCards(int direction);
  void UpdateItem();
  void Unlock();
  void Close();

  Ref<ButtonExt> unLock, close, close2;
  Ref<Image> level;
  std::vector<Ref<UITalentToggle>> toggleGroup;
  Ref<TextExt> unlockCount;
  Ref<ScrollView> itemView;
  Ref<Node> effect;
  Ref<CurrencyItem> atmaPrice;
  WidgetList<UITalentItem> itemList{*this, "UITalentItem"};

  std::vector<Vec2> posList;
  TalentType selectType = TalentType::Battle;
  const m_fate_Info* unlockInfo = nullptr;
  bool isAnim = false;
};

}  // namespace qingya
