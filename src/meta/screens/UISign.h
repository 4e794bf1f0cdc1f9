#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

class SignItem;

/// The sign-in: one reward a day, from a card for the first week and then from one that repeats.
class UISign : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void UpdateUI();
  void Sign();

  std::vector<Ref<SignItem>> signGroup, rinneGroup;
  Ref<Node> sign, rinne;
  Ref<ButtonExt> sign_Btn, rinneSign;
  /// One on each card.
  std::vector<Ref<ButtonExt>> close;
  /// The slot that a sign-in would pay now; empty when none is due.
  Ref<SignItem> today;
};

}  // namespace qingya
