/*
 * Declares a comparison card that is opened with one Show call and reports its closing through the
 * action passed in.
 */
#pragma once

#include <vector>

#include "data/records/BattleInfo.h"
#include "framework/Panels.h"

namespace qingya {

/// The card that compares the character before and after a breakthrough.
class UISucceedPanel : public MonoBase {
 public:
  void Show(Action onClose, int levelBefore, int levelAfter, const RoleProperty& oldData,
            const RoleProperty& newData);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void SlideItemsIn();
  void Close();

  Ref<TextExt> oldLevel, oldPhysique, oldStrength, oldWisdom, oldAgility;
  Ref<TextExt> newLevel, newPhysique, newStrength, newWisdom, newAgility;
  Ref<ButtonExt> close;
  std::vector<Ref<Node>> items;
  // Set by Show and used up by Close, so every opening needs its own action.
  Action closeAction;
};

}  // namespace qingya
