#pragma once

#include "framework/Panels.h"

namespace qingya {

struct BattleInfo;

/// The labels of the four battle stats and the six attack rates, which both character sheets list.
class BattleStatLabels {
 public:
  void Load(LayoutReader& in);
  void Show(const BattleInfo& stats);

 private:
  Ref<TextExt> hp, defense, attack, speed, crit, stun, batter, vampire, dodge, beatBack;
};

}  // namespace qingya
