/*
 * Drives an automatic battle as a chain of callbacks. Setting up draws the enemy, readies both
 * fighters and waits for the banner and the two figures; then each attack that finishes starts the
 * next, and an empty queue closes the bout and opens another. The chain stops when a death or the
 * bout limit decides the battle, after which a delayed step picks the panel to show. Steps that
 * can arrive late check the phase, so a skipped or decided battle does not go on.
 */
#include "battle/BattleManager.h"

#include "battle/BattleRole.h"
#include "battle/SkillManager.h"
#include "battle/screens/HpItem.h"
#include "battle/screens/UIBattlePopup.h"
#include "battle/screens/UIRevive.h"
#include "battle/screens/UISettlementPopup.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/TalentData.h"
#include "data/tables/GrowthRows.h"
#include "engine/system/Random.h"
#include "framework/CircleOutline.h"
#include "framework/FloatExtension.h"
#include "life/PropManager.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "life/screens/UIGame.h"
#include "platform/AudioManager.h"
#include "realm/screens/UIExperienceFail.h"

namespace qingya {
namespace {

constexpr float kEntryDistance = 400;
constexpr float kEntrySeconds = 0.25f;
constexpr float kStartDelaySeconds = 0.5f;
constexpr float kFollowUpDelaySeconds = 0.75f;
constexpr float kSlowestLuck = 0.9f;
constexpr float kFastestLuck = 1.1f;

/// What marks an enemy out as more than ordinary.
struct RankLook {
  const char* label;
  Color outline;
  const char* aura;
  float labelHeight;  ///< Just over the tallest figure of the rank.
};

constexpr RankLook kEliteLook{"精英", Color::FromBytes(125, 0, 255), "attackUp_zi", 300};
constexpr RankLook kBossLook{"Boss", Color::FromBytes(255, 0, 0), "attackUp_red", 380};

std::string PlayerFigure() {
  const skin_Info* skin = KnapsackDataManager::GetSkinInfo();
  return skin ? skin->Battle : "playerRole";
}

/// A talent carries some of a dead character's fates into the next life.
void RetainFates() {
  // Draws without replacement: with 5 fates and a count of 2, two move to the retained list and
  // three stay. If the count exceeds the fates, the loop stops once the copy is empty.
  int count = FloatExtension::ToInt32(TalentDataManager::GetValue(TalentEffectType::DieLockFate));
  std::vector<int> fates = FateDataManager::Data().fateList;
  std::vector<int> retained;
  for (; count > 0 && !fates.empty(); --count) {
    const auto drawn = fates.begin() + Random::Range(0, static_cast<int>(fates.size()));
    retained.push_back(*drawn);
    fates.erase(drawn);
  }
  if (retained.empty()) return;
  FateDataManager::SetFateID(fates);
  TalentDataManager::AddLastRetainFate(retained);
}

}  // namespace

QINGYA_COMPONENT(BattleManager);

void BattleManager::Load(LayoutReader& in) {
  QINGYA_FIND(in, player, enemy, playerHpItem, enemyHpItem, jingying);
  ui = GetNode().GetComponent<UIBattlePopup>();
}

void BattleManager::Init(const BattleInfoData& levelInfo, const std::string& targetEnemy) {
  phase = Phase::Running;
  isMiJing = levelInfo.isMiJing;
  boutLimit = levelInfo.BossRound;
  ui->UpdateTitle(boutCount, boutLimit);

  const auto drawn = DrawEnemy(levelInfo, targetEnemy);
  if (!drawn) return SkipBattle();
  foe = *drawn;
  SetUpEnemy();
  SetUpPlayer();
  enemy->GetNode().SetX(kEntryDistance);
  player->GetNode().SetX(-kEntryDistance);
  ui->UpdateSpiritRoot(GameDataManager::Data().spiritRoot.MaxType(), foe.roots.MaxType());
}

void BattleManager::SetUpEnemy() {
  if (foe.rank == Difficulty::kElite || foe.rank == Difficulty::kBoss) {
    const RankLook& look = foe.rank == Difficulty::kElite ? kEliteLook : kBossLook;
    jingying->SetActive(true);
    jingying->SetText(look.label);
    jingying->GetNode().SetY(look.labelHeight);
    jingying->GetNode().GetComponent<CircleOutline>()->SetEffectColor(look.outline);
    enemy->ShowAura(look.aura);
  }
  enemy->InitData({.battleInfo = foe.stats,
                   .spiritRootData = foe.roots,
                   .attackMusic = foe.monster->AttackAudio,
                   .attackScope = foe.monster->Dic,
                   .animName = foe.monster->ModelName,
                   .attackEffect = foe.monster->AttackEffect,
                   .isCanSeckill = foe.difficulty == Difficulty::kNormal},
                  *enemyHpItem, *player, Bind(this, &BattleManager::RoleLoadFinsh));
}

void BattleManager::SetUpPlayer() {
  player->InitData({.battleInfo = isMiJing ? GetExpeditionBattleInfo() : GameDataManager::GetRoleBattleInfo(),
                    .spiritRootData = GameDataManager::Data().spiritRoot,
                    .attackMusic = "man_attack1",
                    .animName = PlayerFigure()},
                   *playerHpItem, *enemy, Bind(this, &BattleManager::RoleLoadFinsh));
  // InitData has just filled the Hp from the battle stats, so the Hp carried through the
  // expedition has to be set after it. OpenSettlement stores it back.
  if (isMiJing) player->SetHp(ExperienceGameDataManager::Data().hp);
}

void BattleManager::RoleLoadFinsh() {
  // The count goes 3, 2, 1, 0 and only the last arrival starts the entry, whichever of the three
  // it is. The battle may have been skipped while the figures were loading.
  if (--awaitedBeforeEntry != 0 || IsDecided()) return;
  ui->HideStartAnim();
  EnterAnim();
}

void BattleManager::EnterAnim() {
  if (foe.difficulty == Difficulty::kBoss) AudioManager::Play("boss_alert");
  Tweens::MoveX(enemy, 0, kEntrySeconds);
  Tweens::MoveX(player, 0, kEntrySeconds);
  After(kStartDelaySeconds, Bind(this, &BattleManager::StartBattle));
}

void BattleManager::StartBattle() {
  if (IsDecided()) return;
  StartBout();
  SkillManager::Instance().Broadcast(SkillTriggerType::BattleStart, nullptr);
}

void BattleManager::StartBout() {
  // Luck can turn the order round when the speeds are close: 10 with a luck of 1.1 makes 11 and
  // beats 12 with 0.9, which makes 10.8. It is rolled anew for each bout, and a tie goes to the
  // enemy.
  const float playerPace = Random::Range(kSlowestLuck, kFastestLuck) * player->Stats().speed;
  const float enemyPace = Random::Range(kSlowestLuck, kFastestLuck) * enemy->Stats().speed;
  actionList = playerPace > enemyPace ? std::deque{player, enemy} : std::deque{enemy, player};
  StartAttack();
}

void BattleManager::StartAttack() {
  if (actionList.empty()) return EndBout();
  BattleRole& attacker = *actionList.front();
  actionList.pop_front();
  SkillManager::Instance().Broadcast(SkillTriggerType::TurnStart, &attacker);
  if (attacker.IsGiddy()) {
    Log::Info("晕倒状态直接结束攻击");
    attacker.AddFlutterText("眩晕", FlutterColor::kLoss);
    attacker.EndGiddy();
    return EndAttack();
  }

  BattleRole& target = attacker.Opponent();
  // Combo and fight-back need two attacks: the first goes out plain, and its callback starts the
  // second, which carries the affix. Other effects travel with the single blow.
  const BattlerAffixData effect = JudgeBattleEffect(attacker.Stats(), target.Stats());
  if (effect.type == BattleAffixType::Combo) {
    attacker.Attack(target, Bind(this, [this, &attacker] { Combo(attacker); }));
  } else if (effect.type == BattleAffixType::FightBack) {
    attacker.Attack(target, Bind(this, [this, &target] { FightBack(target); }));
  } else {
    attacker.Attack(target, Bind(this, &BattleManager::EndAttack), effect);
  }
}

void BattleManager::Combo(BattleRole& attacker) {
  // The first attack may have killed either fighter, for instance through thorns, and then no
  // second one follows.
  if (JudgeDie()) return;
  attacker.PlayEffect("lianji");
  attacker.AddFlutterText("连击", FlutterColor::kCombo);
  attacker.Attack(attacker.Opponent(), Bind(this, &BattleManager::EndAttack), {BattleAffixType::Combo});
}

void BattleManager::FightBack(BattleRole& defender) {
  if (JudgeDie()) return;
  defender.PlayEffect("fanji");
  defender.AddFlutterText("反击", FlutterColor::kParry);
  defender.Attack(defender.Opponent(), Bind(this, &BattleManager::EndAttack), {BattleAffixType::FightBack});
}

void BattleManager::EndAttack() {
  if (JudgeDie()) return;
  // Checked after the attacks of both sides, so anger gained from being hit can set the skill off
  // before the next turn. The skill comes back here when it finishes, so a kill by it is judged as
  // well.
  if (player->IsMainSkill()) return player->UseMainSkill(Bind(this, &BattleManager::EndAttack));
  StartAttack();
}

void BattleManager::EndBout() {
  // The count starts at 1 and is raised before the check: with a limit of 3 two bouts are fought,
  // and the battle ends as the count reaches 3. That last bout sends no Event_EndBout.
  ui->UpdateTitle(++boutCount, boutLimit);
  if (boutCount >= boutLimit) {
    Log::Info("回合到达上限");
    return EndBattle(false);
  }
  EventSystem::Broadcast(Const::Event_EndBout);
  StartBout();
}

bool BattleManager::JudgeDie() {
  if (IsDecided()) return true;
  // The revival comes before the verdict, and its heal is used up by the first call, so a second
  // death stands. If both fighters are dead, the player has lost.
  if (player->IsDie()) player->Resurgence();
  if (player->IsDie() || enemy->IsDie()) EndBattle(!player->IsDie());
  return IsDecided();
}

void BattleManager::EndBattle(bool isWin) {
  // Set first, so that from here on SkipBattle does nothing and JudgeDie cannot decide a second
  // time.
  phase = Phase::Decided;
  if (UIManager::IsShown<UIEquipInfoPopup>()) UIManager::HideUI<UIEquipInfoPopup>();
  if (isWin) {
    HistoryDataManager::AddKillCount(foe.monStage, 1);
    if (foe.difficulty == Difficulty::kNormal)
      GameTaskDataManager::AddGameTaskProgress(GameTaskType::Battle, 1);
    if (foe.difficulty == Difficulty::kElite) {
      GameTaskDataManager::AddGameTaskProgress(GameTaskType::EliteBattle, 1);
    }
  }
  AudioManager::Play(isWin ? "win" : "lose");
  // Runs after a win and a loss alike, but not after an escape, which goes straight to BattleEnd.
  PropManager::PassCount(PropEffectType::BattleDamage);
  ui->LockControls();
  After(kFollowUpDelaySeconds, Bind(this, &BattleManager::FollowUp));
}

// It goes by survival, not by victory: outlasting the bout limit pays like a win.
void BattleManager::FollowUp() {
  if (!player->IsDie()) return OpenSettlement();
  if (!isMiJing) return LoseLifeBattle();
  BattleEnd();
  // BattleEnd has just closed the screen that this object belongs to, so the difficulty is copied
  // and the callback is not bound to `this`.
  UIManager::ShowAsynPopUp<UIExperienceFail>(
      [difficulty = foe.difficulty](UIExperienceFail& panel) { panel.Init(difficulty); });
}

void BattleManager::OpenSettlement() {
  UIManager::ShowAsynPopUp<UISettlementPopup>(Bind(this, [this](UISettlementPopup& panel) {
    if (isMiJing) ExperienceGameDataManager::SetHP(player->Hp());
    BattleEnd();
    panel.Init(isMiJing, foe.difficulty);
  }));
}

void BattleManager::LoseLifeBattle() {
  // Three ways on, tried in order: a charm that wards off the death, a final death if isRevive is
  // set, and otherwise the offer of a revival, which gets GameOver as its callback.
  if (PropManager::GetPropPassivityEffect(PropEffectType::Help)) {
    UIManager::ShowAsyn<UIGame>(Bind(this, [this](UIGame& life) {
      life.CreateDramaItem("战斗失败，使用【保命神符】抵档死劫。\n【<color=red>保命神符-1</color>】", "",
                           nullptr, DramaType::main);
      BattleEnd();
    }));
  } else if (GameDataManager::Data().isRevive) {
    GameOver();
  } else {
    UIManager::ShowAsynPopUp<UIRevive>(
        Bind(this, [this](UIRevive& offer) { offer.Init(Bind(this, &BattleManager::GameOver)); }));
  }
}

void BattleManager::GameOver() {
  RetainFates();
  UIManager::ShowAsyn<UIDiePopup>(Bind(this, &BattleManager::BattleEnd));
}

void BattleManager::SkipBattle() {
  if (!IsDecided()) BattleEnd();
}

void BattleManager::BattleEnd() {
  // The exchange lets only the first caller through, whichever path gets here. Clearing the
  // fighters drops their tweens and callbacks before the queue and the skills go.
  if (std::exchange(phase, Phase::Closed) == Phase::Closed) return;
  player->Clear();
  enemy->Clear();
  actionList.clear();
  SkillManager::Instance().CancelAll();
  ui->Hide();
}

}  // namespace qingya
