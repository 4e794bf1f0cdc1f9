#pragma once

#include <string>

#include "data/records/ExperienceData.h"
#include "framework/Panels.h"
#include "life/screens/AwardItem.h"

// The small pictures of what a secret realm holds and of what a run has gained.

namespace qingya {

struct prop_mj_Info;
struct skill_mj_Info;

/// The sprite of a faction; empty for an unknown one.
std::string FactionIcon(const std::string& factionId);

/// A buff with its value, or an affix.
class UIExpBuffItem : public MonoBase {
 public:
  void UpdateInfo(ExperienceBuff buff, float value);
  void UpdateInfo(BattleAffixType affix);
  void Load(LayoutReader& in) override;

 private:
  Ref<TextExt> num;
  Ref<Image> icon;
};

/// A blessing or a realm skill of the run. A tap shows its card.
class UIExpFateItem : public MonoBase {
 public:
  void UpdateInfo(const GameItemPtr& blessing);
  void UpdateInfo(const skill_mj_Info& skill);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void ShowItem(GameItemPtr item, const std::string& iconName);
  void Click();

  Ref<Image> icon, di;
  Ref<ButtonExt> icon_btn;
  GameItemPtr info;
};

/// A piece of the run's loot, which can be looked at but not yet used.
class ExpAwardItem : public AwardItem {
 protected:
  void ShowInfo() override;
};

/// Something that a secret realm may yield.
class ExperienceAwardItem : public MonoBase {
 public:
  /// An unknown key leaves the card as it was.
  void Init(const std::string& key);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void ShowInfo();

  Ref<Image> bg, icon;
  Ref<TextExt> name;
  Ref<ButtonExt> icon_Btn;
  const prop_mj_Info* mjInfo = nullptr;
};

}  // namespace qingya
