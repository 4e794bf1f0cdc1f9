#pragma once

#include <vector>

#include "framework/Panels.h"
#include "life/screens/BattleStatLabels.h"

namespace qingya {

class FateShowItem;

/// Every number of the living character on one sheet, with its nature, looks and fates.
class UIDetailProperty : public UIBase {
 public:
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void ShowCharacter();
  void ShowBattleStats();

  Ref<TextExt> physique, power, wisdom, agility, jin, mu, shui, huo, tu, character, charm;
  BattleStatLabels battleStats;
  Ref<TextExt> critDefense, stunDefense, batterDefense, vampireDefense, dodgeDefense, beatBackDefense;
  std::vector<Ref<FateShowItem>> fateGroup;
  Ref<ButtonExt> close;
};

}  // namespace qingya
