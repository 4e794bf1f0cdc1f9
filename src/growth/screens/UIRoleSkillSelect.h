#pragma once

#include <optional>
#include <vector>

#include "framework/Panels.h"
#include "growth/MainSkillDeck.h"

namespace qingya {

class SkeletonGraphic;

/// One main skill on offer. Taking it ends the pick.
class UIRoleSkillSelectItem : public MonoBase {
 public:
  void SetData(const role_skill_Info& skill);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Select();

  Ref<Image> bg, iconBG, icon;
  Ref<TextExt> name, des, level;
  Ref<ButtonExt> select;
  const role_skill_Info* info = nullptr;
};

/// The pick of a main skill that closes a survived tribulation. The first redraw is free; further ones, and
/// better odds, cost a video.
class UIRoleSkillSelect : public MonoBase {
 public:
  void Show(int quality);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Refresh();
  void RefreshSkill();
  void Promote();
  void UpdateFreeRefresh();
  void UpdateProbability();
  void ShowBanner();
  void ShowOldSkill();
  static void ShowOldInfo();
  static void Waive();

  Ref<Node> panel;
  Ref<TextExt> name, promoteText, skillName;
  Ref<TextExt> quality2, quality3, quality4, quality5, quality6;
  Ref<Image> levelIcon, oldIcon, oldIconBG;
  Ref<ButtonExt> promote, refresh, freeRefresh, waive, oldIcon_Btn;
  std::vector<Ref<UIRoleSkillSelectItem>> itemGroup;
  Ref<SkeletonGraphic> succeed;

  std::optional<MainSkillDeck> deck;
  int freeCount = 1;
};

}  // namespace qingya
