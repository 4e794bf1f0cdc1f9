#pragma once

#include "data/tables/GrowthRows.h"
#include "growth/screens/CreationStep.h"

namespace qingya {

class FateItem;
class SecretTaps;

/// The second step of the wizard: a few fates are chosen from a hand, or after a video all of them.
class UIFatePanel : public CreationStep {
 public:
  UIFatePanel() : CreationStep({VideoType::reborn_destiny, "guide_20"}) {}

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void Begin() override;
  bool StoreChoice() override;

 private:
  void RandomFate();
  void RandomFateClick();
  void FateClick(int index);
  void TakeEveryFate();
  void SelectAll();
  void GrantExtraPick();
  /// How many fates the step wants chosen; never more than there are.
  int PickCount() const;
  void UpdateChoice();
  void UpdatePrompt();

  std::vector<Ref<FateItem>> fateGroup;
  Ref<RerollCounter> randomFate;
  Ref<TextExt> dialogueText, chosenText;
  Ref<SecretTaps> dialogue;

  std::vector<const fate_Info*> randomList;
  /// In the order chosen.
  std::vector<const fate_Info*> selectList;
  int selectCount = 3;
  bool takesEveryFate = false;
};

}  // namespace qingya
