#pragma once

#include <vector>

#include "battle/BattleAward.h"
#include "framework/Panels.h"

namespace qingya {

class AwardItem;
class SkeletonGraphic;

/// Grants and shows the spoils of a battle. Closing it offers what can be worn, and then any blessing.
class UISettlementPopup : public UIBase {
 public:
  void Init(bool isExperience, int difficulty);
  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  Ref<ButtonExt> close;
  Ref<Node> awardItemGroup;
  Ref<SkeletonGraphic> anim;
  std::vector<Ref<AwardItem>> itemList;
  BattleAward award;
};

}  // namespace qingya
