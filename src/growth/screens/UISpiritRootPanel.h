#pragma once

#include "growth/CreationDraws.h"
#include "growth/screens/CreationStep.h"

namespace qingya {

class SpiritRootItem;

/// The last step of the wizard: a set of five spirit roots is picked from a hand. Five taps on the elements'
/// buttons may spell a code that grants a hidden fate.
class UISpiritRootPanel : public DealtStep {
 public:
  UISpiritRootPanel() : DealtStep({VideoType::reborn_talent, "guide_21"}) {}

  /// The fate that a code has granted, or 0.
  int FateId() const { return fateId; }
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void Begin() override;
  bool StoreChoice() override;
  std::int64_t BonusTime() const override;
  void SetBonusTime(std::int64_t time) override;
  void UpdateGroup() override;

 private:
  void RandomFate();
  void RandomFateClick();
  void SpiritRootClick(int index);
  void UpdateProgress();
  void ClickToggle(int button);
  void RedeemCode(const std::vector<int>& code);

  std::vector<Ref<SpiritRootItem>> itemGroup;
  Ref<RerollCounter> random;
  // One of each for every root: metal, fire, wood, water, earth.
  std::vector<Ref<Node>> progressGroup, lightImage;
  std::vector<Ref<TextExt>> propertyGroup;
  std::vector<Ref<Button>> propertyGroup_Btn;

  CreationDraws::Pity pity{TalentEffectType::SpiritRootProbability, 2};
  std::vector<const element_Info*> randomList;
  const element_Info* selectInfo = nullptr;
  std::vector<int> indexList;
  int fateId = 0;
};

}  // namespace qingya
