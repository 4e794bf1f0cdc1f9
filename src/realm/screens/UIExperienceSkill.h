/*
 * Declares the faction choice and its cards, which know nothing of the screen and report a tap
 * through a callback.
 */
#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

struct faction_mj_Info;

/// The card of one faction.
class UIExperienceSkillItem : public MonoBase {
 public:
  void UpdateUI(const faction_mj_Info& faction);
  void Load(LayoutReader& in) override;

  // Has to be set by the owner before a tap; it receives the row shown on the card.
  Callback<const faction_mj_Info&> itemAction;

 protected:
  void OnCreate() override;

 private:
  Ref<Image> bg, iconBG, icon;
  Ref<TextExt> des, name;
  Ref<ButtonExt> select;
  // Not owned, and null until UpdateUI has run.
  const faction_mj_Info* info = nullptr;
};

/// The choice of a faction, with which every expedition begins.
class UIExperienceSkill : public UIBase {
 public:
  // Every refresh of the screen draws new factions, so the cards shown before are lost.
  void Refresh() override { RefreshItem(); }
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void RefreshItem();
  void RefreshClick();
  void SelectItem(const faction_mj_Info& faction);

  std::vector<Ref<UIExperienceSkillItem>> itemGroup;
  Ref<ButtonExt> refresh, property;
};

}  // namespace qingya
