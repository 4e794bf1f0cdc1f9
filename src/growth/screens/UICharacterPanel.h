/*
 * Pairs a rolled portrait with a hand of natures and keeps each result as a pointer to a table
 * row, both starting out null. The dealing is shared with other steps through DealtStep, which
 * this class adapts by overriding its hooks.
 */
#pragma once

#include "growth/CreationDraws.h"
#include "growth/screens/CreationStep.h"

namespace qingya {

class CharacterToggle;
class SecretTaps;

/// The first step of the wizard: the looks are rolled, and a nature is picked from a hand.
class UICharacterPanel : public DealtStep {
 public:
  UICharacterPanel() : DealtStep({VideoType::reborn_appearance, "guide_19"}) {}

  // Gives 0 as long as no portrait has been rolled. The wizard reads it only when the new life is
  // built, so this panel must outlast its own step.
  int PortraitId() const { return roleImage ? roleImage->ID : 0; }
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void Begin() override;
  bool StoreChoice() override;
  std::int64_t BonusTime() const override;
  void SetBonusTime(std::int64_t time) override;
  void UpdateGroup() override;

 private:
  enum class Reveal { AtOnce, OnReel };

  void RandomRole(Reveal reveal);
  void RandomRoleClick();
  void GoodRandomRole();
  void HitFace();
  void SpinReel(CreationDraws::TierColumn odds);
  void ShowLooks();

  void RandomCharacter();
  void RandomCharacterClick();
  void ToggleSelect(int index);

  std::vector<Ref<CharacterToggle>> characterGroup;
  Ref<RerollCounter> randomRole, randomCharacter;
  Ref<ButtonExt> goodRandomRole;
  Ref<SecretTaps> face;
  Ref<Node> egg;

  CreationDraws::Pity pity{TalentEffectType::LookProbability, 1};
  const roleImage_Info* roleImage = nullptr;
  TimerTask secretRoll;
  std::vector<const face_2_Info*> randomList;
  const face_2_Info* selectInfo = nullptr;
};

}  // namespace qingya
