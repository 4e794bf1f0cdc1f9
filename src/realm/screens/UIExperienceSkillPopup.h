#pragma once

#include "framework/Panels.h"

namespace qingya {

class UIExperienceBlessItem;
struct skill_mj_Info;

/// Shows the realm skill on which the reel has stopped, to be taken or drawn again.
class UIExperienceSkillPopup : public UIBase {
 public:
  /// Spins the reel if the run has earned a turn.
  static void RandomSkill();

  void Init(const skill_mj_Info& prize);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Sure();
  void RandomClick();

  Ref<ButtonExt> sure, ad;
  Ref<UIExperienceBlessItem> blessItem;
  const skill_mj_Info* info = nullptr;
};

}  // namespace qingya
