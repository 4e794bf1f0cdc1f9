#pragma once

#include "realm/screens/RealmNotice.h"

namespace qingya {

/// Asks whether to give the expedition up, and once a run offers healing in its place.
class UIExperienceExit : public RealmNotice {
 public:
  void Refresh() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Exit();
  void Recover();

  Ref<ButtonExt> continueBtn, recover, exitBtn, close;
};

}  // namespace qingya
