#pragma once

#include "framework/Panels.h"
#include "realm/RealmEntry.h"

namespace qingya {

class BattleRoleAnim;

/// The card of one secret realm in the list. Its go button starts the expedition.
class UIExperienceItem : public MonoBase {
 public:
  /// Leaves the card unselected.
  void Init(const experience_Info& row, Callback<UIExperienceItem&> onSelect);
  void Select() { SetSelected(true); }
  void UnSelect() { SetSelected(false); }
  void SlideIn(float delay);
  /// Shows whether entering costs a video now.
  void UpdateVideoMark();

  const experience_Info& Info() const { return *info; }
  const RealmEntry::Terms& Terms() const { return terms; }

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void SetSelected(bool isSelected);
  void LoadBoss();
  void UpdateRole();
  void Click();
  void Go();
  void StartEnter();
  void Enter(const experience_dt_Info& map);

  Ref<Image> bg;
  Ref<TextExt> des, name;
  Ref<Node> role, light, lockGo, ad;
  Ref<ButtonExt> select, go;
  Ref<BattleRoleAnim> bossAnim;
  const experience_Info* info = nullptr;
  RealmEntry::Terms terms;
  Callback<UIExperienceItem&> selectAction;
};

}  // namespace qingya
