#pragma once

#include "framework/Panels.h"

namespace qingya {

/// Offers to save a life that a battle has cost, for a rewarded video. The first decision is final.
class UIRevive : public UIBase {
 public:
  /// `declined` ends the life.
  void Init(Action declined) { endAction = std::move(declined); }
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Revive();
  void Canceal();

  Ref<ButtonExt> revive, cancel, close;
  Action endAction;
};

}  // namespace qingya
