#pragma once

#include "framework/Panels.h"
#include "framework/WidgetList.h"
#include "platform/VideoType.h"

namespace qingya {

class AwardItem;

/// Base of the popups in which the guide has a word with the player before or during an expedition. A layout
/// with an `awardGroup` also lists the loot so far.
class RealmNotice : public UIBase {
 public:
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  /// After the video the hit points are full again, and `healed` runs.
  void HealForVideo(VideoType placement, const Action& healed);

 private:
  Ref<Node> awardGroup;
  WidgetList<AwardItem> awardList{*this, "AwardItem"};
};

}  // namespace qingya
