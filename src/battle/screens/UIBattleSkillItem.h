#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

struct role_skill_Info;
struct skill_Info;

/// A skill slot of the battle screen, empty until it is given a row. A tap opens the skill's card.
class UIBattleSkillItem : public MonoBase {
 public:
  void SetData(const skill_Info& row);
  void SetData(const role_skill_Info& row);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Fill(const std::string& skillName, const std::string& iconKey);

  Ref<Image> icon, bg;
  Ref<ButtonExt> icon_Btn;
  Ref<TextExt> name;
  Ref<Node> filled, vacant;
  Action showInfo;
};

}  // namespace qingya
