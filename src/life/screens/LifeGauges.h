#pragma once

#include "framework/Panels.h"

// The parts of the life screen that only show the records. Each keeps itself current while it is on.

namespace qingya {

/// Runs a bar to a new fill. One that empties does so at once.
void FillGauge(Image& bar, float fill);

/// The seated character among the floating treasures, with the realm, the cultivation and the battle power.
/// The character sheet has one too.
class CultivatorView : public MonoBase {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateRole();
  void UpdateEquip();

  Ref<Node> sitPos;
  Ref<Image> roleLevel, expProgressImage, weapon, normalRing, dhama;
  Ref<TextExt> realmText, levelText, expProgressText, fightingText;
  std::vector<Tween> floating;
};

/// How near the next battle is: a marker climbs towards the enemy.
class BattleGauge : public MonoBase {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateEnemyProgress();

  Ref<Image> enemyProgress;
  Ref<Node> my;
};

}  // namespace qingya
