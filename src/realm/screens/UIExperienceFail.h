#pragma once

#include "realm/screens/RealmNotice.h"

namespace qingya {

/// A lost battle in a secret realm: the expedition ends, unless the run's one revive is taken.
class UIExperienceFail : public RealmNotice {
 public:
  /// The lost battle's difficulty: 0 normal, 1 elite, 2 boss.
  void Init(int lostDifficulty) { difficulty = lostDifficulty; }
  void Refresh() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  template <class Screen>
  void LeaveTo();
  void OpenSystem();
  void Revive();

  Ref<ButtonExt> start, systemBtn, close, revive;
  int difficulty = 0;
};

}  // namespace qingya
