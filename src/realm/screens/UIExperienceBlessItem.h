#pragma once

#include <string>
#include <vector>

#include "data/records/GameItemData.h"
#include "framework/Panels.h"

namespace qingya {

struct skill_mj_Info;

/// The card of a blessing on offer, or of a realm skill that was won.
class UIExperienceBlessItem : public MonoBase {
 public:
  void UpdateInfo(const GameItemPtr& blessing);
  void UpdateInfo(const skill_mj_Info& skill);
  /// The blessing on the card; null while it turns over, and when it has none.
  const GameItemPtr& Info() const { return info; }

  /// Shrinks away and comes back with `offer`, or stays away without one.
  void TurnOver(const GameItemPtr& offer);
  /// Marks the card, and lets it stand a little larger than the others.
  void SetSelected(bool isSelected);
  void ShowRefresh(bool isShown) { refresh->SetActive(isShown); }

  void Load(LayoutReader& in) override;

  Callback<UIExperienceBlessItem&> selectAction, refrechAction;

 protected:
  void OnCreate() override;

 private:
  void ShowLook(int quality, const std::string& iconName, const std::string& faction);
  void ScaleTo(float scale);
  void ScaleToRest();

  Ref<Image> typeIcon, icon, bg, UIExperienceBlessItem_ItemBG;
  Ref<TextExt> des, name;
  Ref<ButtonExt> refresh, UIExperienceBlessItem_Btn;
  Ref<Node> select;
  GameItemPtr info;
  Tween anim;
};

}  // namespace qingya
