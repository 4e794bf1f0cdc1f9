#pragma once

#include "realm/screens/RealmNotice.h"

namespace qingya {

/// Warns a character who looks too weak for the secret realm, and points to the system screen.
class UIExperienceFighting : public RealmNotice {
 public:
  /// `action` runs if the player starts anyway.
  void Init(Action action) { startAction = std::move(action); }
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Start();
  void OpenSystem();

  Ref<ButtonExt> start, systemBtn, close;
  Action startAction;
};

}  // namespace qingya
