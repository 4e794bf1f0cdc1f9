/*
 * Finds ten labels in the layout and writes one set of battle stats into them: hp, defense, attack
 * and speed as plain numbers, the six rates as percentages. `Load` must come before `Show`, which
 * writes through the references it fills.
 */
#include "life/screens/BattleStatLabels.h"

#include "data/records/GameData.h"
#include "framework/FloatExtension.h"

namespace qingya {

void BattleStatLabels::Load(LayoutReader& in) {
  QINGYA_FIND(in, hp, defense, attack, speed, crit, stun, batter, vampire, dodge, beatBack);
}

void BattleStatLabels::Show(const BattleInfo& stats) {
  using FloatExtension::ToPercentage;
  hp->SetText(stats.hp);
  defense->SetText(stats.defense);
  attack->SetText(stats.attack);
  speed->SetText(stats.speed);
  crit->SetText(ToPercentage(stats.crit));
  stun->SetText(ToPercentage(stats.stun));
  batter->SetText(ToPercentage(stats.combo));
  vampire->SetText(ToPercentage(stats.suck));
  dodge->SetText(ToPercentage(stats.dodge));
  beatBack->SetText(ToPercentage(stats.fightBack));
}

}  // namespace qingya
