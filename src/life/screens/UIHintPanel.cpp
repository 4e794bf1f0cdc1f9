/*
 * Listens for role and equipment changes and, when the whole-number battle power differs from the
 * last one seen, pops up the new power. The number rolls on from the old value, while the stat
 * rows show differences from a stored baseline. That baseline is taken on showing and again after
 * each popup.
 */
#include "life/screens/UIHintPanel.h"

#include "data/records/GameData.h"
#include "framework/FloatExtension.h"
#include "framework/NumberAnimExtension.h"
#include "life/screens/PropertyItem.h"

namespace qingya {
namespace {

constexpr int kStatEvents[] = {Const::Event_RoleInfoChanage, Const::Event_EquipChanage};
constexpr float kRollSeconds = 0.5f;
constexpr float kRowStagger = 0.1f;

}  // namespace

QINGYA_COMPONENT(UIFightItem);
QINGYA_COMPONENT(UIHintPanel);

void UIFightItem::SetData(int battle) {
  if (battle == oldFighting) return;
  NumberAnimExtension::AddNumChangeAnim(*fightingText, oldFighting, battle, kRollSeconds);
  oldFighting = battle;
  flash.Kill();
  flash = FlashHint(GetNode(), 0);
}

void UIHintPanel::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, fightItem, propertyItemGroupRoot, propertyItemGroup);
}

void UIHintPanel::AddEventListners() {
  for (const int event : kStatEvents) EventSystem::Register(event, Bind(this, &UIHintPanel::UpdateBattle));
}

void UIHintPanel::RemoveEventListners() {
  for (const int event : kStatEvents) EventSystem::Cancel(event, Bind(this, &UIHintPanel::UpdateBattle));
}

void UIHintPanel::Show() {
  UIBase::Show();
  // Without this the first popup would count from zero and show whole stats as gains.
  oldStats = CurrentStats();
}

UIHintPanel::Stats UIHintPanel::CurrentStats() {
  const BattleInfo stats = GameDataManager::GetRoleBattleInfo();
  return {stats.attack, stats.hp, stats.defense, stats.speed};
}

void UIHintPanel::UpdateBattle() {
  const int power = FloatExtension::ToInt32(GameDataManager::GetBattlePower());
  // A stat change that leaves the power alone ends here and keeps the old baseline, so it counts
  // towards the next popup: attack up 3 now and 2 later shows as 5.
  if (power == oldFighting) return;
  oldFighting = power;
  fightItem->SetActive(true);
  fightItem->SetData(power);

  propertyItemGroupRoot->SetActive(true);
  const Stats stats = CurrentStats();
  for (std::size_t i = 0; i < stats.size(); ++i) {
    PropertyItem& row = *propertyItemGroup.at(i);
    const int change = stats[i] - oldStats[i];
    row.SetActive(change != 0);
    if (change == 0) continue;
    row.SetText(std::to_string(change));
    row.UpdateUpDownShow(change, true);
    // From attack to speed the rows get 0.4, 0.3, 0.2 and 0.1; a row left out still uses up its
    // step.
    row.Show((stats.size() - i) * kRowStagger);
  }
  oldStats = stats;
  GetNode().SetAsLastSibling();
}

}  // namespace qingya
