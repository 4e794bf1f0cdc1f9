/*
 * Draws the character and the approach of the next battle from the records. Both views register
 * for their events when enabled, redraw at once to catch up on what changed meanwhile, and cancel
 * when disabled. `UpdateEquip` ends in `UpdateRole`, so a single call on enabling brings the whole
 * character up to date. `FillGauge` is the shared way to move a bar.
 */
#include "life/screens/LifeGauges.h"

#include "data/records/DramaData.h"
#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "framework/FloatExtension.h"
#include "life/DramaManager.h"

namespace qingya {
namespace {

constexpr float kFillSeconds = 0.25f;
constexpr float kBattleTrackHeight = 200;

float Share(int part, int whole) {
  // The casts keep the fraction, since 30 / 40 in integers would be 0 and not 0.75. A whole of
  // zero or less gives 0 instead of a division.
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

Tween Float(NodeArg treasure, float height, float seconds) {
  // The target is reckoned from where the treasure stands at the call, and the yoyo loop brings it
  // back there after each rise.
  return Tweens::MoveY(treasure, treasure->Position().y + height, seconds)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace

QINGYA_COMPONENT(CultivatorView);
QINGYA_COMPONENT(BattleGauge);

void FillGauge(Image& bar, float fill) {
  // Ends a run still under way, which would otherwise go on writing its own fill over the new one.
  Tweens::Kill(bar);
  if (fill == 0) return bar.SetFillAmount(0);
  if (fill != bar.FillAmount()) Tweens::FillAmount(bar, fill, kFillSeconds);
}

void CultivatorView::Load(LayoutReader& in) {
  QINGYA_FIND(in, sitPos, roleLevel, expProgressImage, weapon, normalRing, dhama, realmText, levelText,
              expProgressText, fightingText);
}

void CultivatorView::OnCreate() {
  const skin_Info* skin = KnapsackDataManager::GetSkinInfo();
  Loader().LoadObject(skin ? skin->Sit : "sit", sitPos, {});
  // Built once and then only paused and resumed. Building them anew on each enabling would take a
  // height in mid-float as the new base, and the treasures would drift.
  floating = {Float(weapon, 15, 1), Float(normalRing, 10, 2), Float(dhama, 20, 1.5f)};
}

void CultivatorView::OnEnable() {
  EventSystem::Register(Const::Event_RoleInfoChanage, Bind(this, &CultivatorView::UpdateRole));
  EventSystem::Register(Const::Event_EquipChanage, Bind(this, &CultivatorView::UpdateEquip));
  for (const Tween& tween : floating) tween.Play();
  UpdateEquip();
}

void CultivatorView::OnDisable() {
  EventSystem::Cancel(Const::Event_RoleInfoChanage, Bind(this, &CultivatorView::UpdateRole));
  EventSystem::Cancel(Const::Event_EquipChanage, Bind(this, &CultivatorView::UpdateEquip));
  for (const Tween& tween : floating) tween.Pause();
}

void CultivatorView::UpdateRole() {
  const GameData& role = GameDataManager::Data();
  // Comes before the level lookup, so the battle power is shown even when the level has no row.
  fightingText->SetText(FloatExtension::ToInt32(GameDataManager::GetBattlePower()));
  const EXP_Info* level = StaticData::GetInfo<EXP_Info>(role.roleLevel);
  if (!level) return;
  realmText->SetText(level->GradeName);
  levelText->SetText(fmt::format("[{}]", level->Stage));
  Loader().SetImageIcon(roleLevel, level->Image);
  // Cultivation past the limit fills the bar and no more: 150 of 100 gives 1.5, cut to 1, while
  // the text below still reads 150/100.
  FillGauge(*expProgressImage, std::min(Share(role.roleExp, level->UpperLimit), 1.f));
  expProgressText->SetText(fmt::format("{}/{}", role.roleExp, level->UpperLimit));
}

void CultivatorView::UpdateEquip() {
  const auto show = [this](const Ref<Image>& treasure, EquipType slot) {
    const GameItemPtr worn = GameDataManager::GetEquip(slot);
    const equip_Info* row = worn ? StaticData::GetInfo<equip_Info>(worn->id) : nullptr;
    // An empty slot and a worn item without a row both hide the treasure.
    treasure->SetActive(row != nullptr);
    if (row) Loader().SetImageIcon(treasure, row->ShineIcon);
  };
  show(weapon, EquipType::Weapon);
  show(normalRing, EquipType::MagicCircle);
  show(dhama, EquipType::Ornament);
  // What is worn counts towards the battle power.
  UpdateRole();
}

void BattleGauge::Load(LayoutReader& in) { QINGYA_FIND(in, enemyProgress, my); }

void BattleGauge::OnEnable() {
  EventSystem::Register(Const::Event_BattleIntervalChanage, Bind(this, &BattleGauge::UpdateEnemyProgress));
  UpdateEnemyProgress();
}

void BattleGauge::OnDisable() {
  EventSystem::Cancel(Const::Event_BattleIntervalChanage, Bind(this, &BattleGauge::UpdateEnemyProgress));
}

void BattleGauge::UpdateEnemyProgress() {
  const main_Info* bracket = DramaManager::Instance().selectInfo;
  if (!bracket) return;
  const float nearness = Share(DramaDataManager::Data().battleInterval, bracket->BattleInterval);
  // Without an interval the share is 0, and the marker jumps to the bottom instead of gliding
  // there.
  const float seconds = bracket->BattleInterval == 0 ? 0 : kFillSeconds;
  Tweens::FillAmount(*enemyProgress, nearness, seconds);
  // The track is centred on 0: a share of 0 puts the marker at -100, 0.5 at 0 and 1 at 100.
  Tweens::MoveY(my, nearness * kBattleTrackHeight - kBattleTrackHeight / 2, seconds);
}

}  // namespace qingya
