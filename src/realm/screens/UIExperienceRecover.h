#pragma once

#include "realm/screens/RealmNotice.h"

namespace qingya {

/// Offers healing to a wounded character before a battle. Every way out leads into that battle.
class UIExperienceRecover : public RealmNotice {
 public:
  /// `action` opens the battle; it runs once.
  void SetAction(Action action) { continueAction = std::move(action); }
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Recover();
  void Exit();

  Ref<ButtonExt> recover, exitBtn, close;
  Action continueAction;
};

}  // namespace qingya
