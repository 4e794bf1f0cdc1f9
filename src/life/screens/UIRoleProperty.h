#pragma once

#include <vector>

#include "life/screens/AwardItem.h"
#include "life/screens/BattleStatLabels.h"

namespace qingya {

class FateShowItem;

/// A skill slot of the character sheet, in the round frames of skills.
class UIPropertySkillItem : public AwardItem {
 protected:
  void SetBG(int level) override;
};

/// The character sheet: stats, what is worn and the fates, around a `CultivatorView`.
class UIRoleProperty : public UIBase {
 public:
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void UpdatePerson();
  void UpdateSlots();

  BattleStatLabels battleStats;
  Ref<TextExt> charm, character, age;
  Ref<ButtonExt> moreBtn, close, close2;
  std::vector<Ref<FateShowItem>> fateGroup;
  std::vector<Ref<AwardItem>> equipGroup, skillGroup;
  Ref<AwardItem> mainSkillItem;
};

}  // namespace qingya
