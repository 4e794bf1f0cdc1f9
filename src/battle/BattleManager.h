#pragma once

#include <deque>
#include <string>

#include "battle/BattleSetUp.h"
#include "framework/Singleton.h"
#include "framework/TextExt.h"

namespace qingya {

class BattleRole;
class HpItem;
class UIBattlePopup;

/// Runs one automatic battle, from its set-up to the panel that follows it. It is a part of the battle screen
/// and goes with it, so others reach it through `Existing`.
class BattleManager : public MonoSingleton<BattleManager> {
 public:
  /// Closes the screen again when no enemy can be drawn.
  void Init(const BattleInfoData& levelInfo, const std::string& targetEnemy);
  /// The screen's start banner has had its time.
  void UIAnimFinsh() { RoleLoadFinsh(); }
  /// Escapes without any result. It is too late for that once the battle is decided.
  void SkipBattle();
  /// Closes the screen; nothing of the battle runs after it.
  void BattleEnd();

  bool HasBegun() const { return phase != Phase::New; }
  bool IsDecided() const { return phase >= Phase::Decided; }
  /// Against a normal enemy, in a life.
  bool IsOrdinary() const { return !isMiJing && foe.difficulty == Difficulty::kNormal; }
  int BoutCount() const { return boutCount; }

  void Load(LayoutReader& in) override;

  Ref<BattleRole> player, enemy;

 private:
  enum class Phase { New, Running, Decided, Closed };

  void SetUpEnemy();
  void SetUpPlayer();
  void RoleLoadFinsh();
  void EnterAnim();
  void StartBattle();

  void StartBout();
  void StartAttack();
  void Combo(BattleRole& attacker);
  void FightBack(BattleRole& defender);
  void EndAttack();
  void EndBout();
  /// True when the battle is over.
  bool JudgeDie();

  void EndBattle(bool isWin);
  void FollowUp();
  void OpenSettlement();
  void LoseLifeBattle();
  void GameOver();

  Ref<UIBattlePopup> ui;
  Ref<HpItem> playerHpItem, enemyHpItem;
  Ref<TextExt> jingying;

  Phase phase = Phase::New;
  BattleEnemy foe;
  bool isMiJing = false;
  int boutCount = 1;
  int boutLimit = 0;
  /// The entry waits for the start banner and for both figures.
  int awaitedBeforeEntry = 3;
  /// Who has yet to act in this bout.
  std::deque<Ref<BattleRole>> actionList;
};

}  // namespace qingya
