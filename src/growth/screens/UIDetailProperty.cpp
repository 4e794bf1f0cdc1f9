/*
 * Copies the current character's record into text labels each time the sheet is shown. Show runs
 * three independent passes: the attributes with nature and looks, the battle stats, and the owned
 * fates. Nothing is cached here, so a change made while the sheet is open appears only with the
 * next Show.
 */
#include "growth/screens/UIDetailProperty.h"

#include "data/records/GameData.h"
#include "data/tables/StaticData.h"
#include "framework/FloatExtension.h"
#include "growth/CreationTexts.h"
#include "growth/screens/FateShowItem.h"

namespace qingya {

QINGYA_COMPONENT(UIDetailProperty);

void UIDetailProperty::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, physique, power, wisdom, agility, jin, mu, shui, huo, tu, character, charm);
  battleStats.Load(in);
  QINGYA_FIND(in, critDefense, stunDefense, batterDefense, vampireDefense, dodgeDefense, beatBackDefense);
  QINGYA_FIND(in, fateGroup, close);
}

void UIDetailProperty::OnCreate() { close->onClick.Add(Bind(this, &UIDetailProperty::Hide)); }

void UIDetailProperty::Show() {
  UIBase::Show();
  ShowCharacter();
  ShowBattleStats();
  FateShowItem::ShowOwned(fateGroup);
}

void UIDetailProperty::ShowCharacter() {
  const GameData& role = GameDataManager::Data();
  physique->SetText(role.physique);
  power->SetText(role.power);
  wisdom->SetText(role.wisdom);
  agility->SetText(role.agility);
  jin->SetText(role.spiritRoot.jin);
  mu->SetText(role.spiritRoot.mu);
  shui->SetText(role.spiritRoot.shui);
  huo->SetText(role.spiritRoot.huo);
  tu->SetText(role.spiritRoot.tu);

  // Either lookup may find no row. The label is then emptied, so that text from an earlier showing
  // does not linger.
  const auto* nature = StaticData::GetInfo<face_2_Info>(role.characterId);
  const auto* looks = StaticData::GetInfo<face_1_Info>(role.looks);
  character->SetText(nature ? nature->Stage + CreationTexts::EffectOf(*nature) : "");
  charm->SetText(looks ? looks->Stage : "");
}

void UIDetailProperty::ShowBattleStats() {
  using FloatExtension::ToPercentage;
  // Taken once and used for both groups of labels, so that they describe the same state.
  const BattleInfo stats = GameDataManager::GetRoleBattleInfo();
  battleStats.Show(stats);
  critDefense->SetText(ToPercentage(stats.critDefense));
  stunDefense->SetText(ToPercentage(stats.stunDefense));
  // Some labels and fields differ in name: batter shows comboDefense, vampire suckDefense and
  // beatBack fightBackDefense.
  batterDefense->SetText(ToPercentage(stats.comboDefense));
  vampireDefense->SetText(ToPercentage(stats.suckDefense));
  dodgeDefense->SetText(ToPercentage(stats.dodgeDefense));
  beatBackDefense->SetText(ToPercentage(stats.fightBackDefense));
}

}  // namespace qingya
