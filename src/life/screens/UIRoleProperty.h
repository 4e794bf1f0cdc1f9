#pragma once

#include <vector>

#include "life/screens/AwardItem.h"

namespace qingya {

class FateShowItem;

/// A skill slot of the character sheet, in the round frames of skills.
class UIPropertySkillItem : public AwardItem {
 protected:
  void SetBG(int level) override;
};

/// The character sheet: realm, stats, what is worn, the fates, and the seated figure among its treasures.
class UIRoleProperty : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  /// A worn piece that hovers beside the figure.
  struct Floater {
    EquipType slot;
    float rise;
    float seconds;
    Ref<Image> picture = {};
    Tween loop = {};
  };

  void UpdateLevel();
  void UpdateStats();
  void UpdatePerson();
  void UpdateSlots();
  void UpdateFloater(Floater& floater);
  void UpdateRole();

  Ref<Node> role;
  Ref<Image> expProgressImage, roleLevel;
  Ref<TextExt> realmText, levelText, expProgressText, charm, character, fightingText, age;
  Ref<TextExt> hp, defense, attack, speed, crit, stun, batter, vampire, dodge, beatBack;
  Ref<ButtonExt> moreBtn, close, close2;
  std::vector<Ref<FateShowItem>> fateGroup;
  std::vector<Ref<AwardItem>> equipGroup, skillGroup;
  Ref<AwardItem> mainSkillItem;
  Floater weapon{EquipType::Weapon, 15, 1};
  Floater magicCircle{EquipType::MagicCircle, 10, 2};
  Floater dhama{EquipType::Ornament, 20, 1.5f};
  bool hasFigure = false;
};

}  // namespace qingya
