#pragma once

#include "framework/WidgetList.h"
#include "realm/screens/RealmIcons.h"

namespace qingya {

/// The strip of what the run has granted: its buffs, then its blessings, then its realm skills.
class UIExpBuffGroup : public MonoBase {
 public:
  void UpdateBuff();
  void Load(LayoutReader& in) override;

 private:
  Ref<Node> buffs, blessings, skills;
  WidgetList<UIExpBuffItem> buffItem{*this, "expBuffItem"};
  WidgetList<UIExpFateItem> fateItemList{*this, "expFateItem"};
  WidgetList<UIExpFateItem> skillItemList{*this, "expFateItem"};
};

}  // namespace qingya
