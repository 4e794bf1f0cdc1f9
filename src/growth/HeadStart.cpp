/*
 * Moves the current character to another age and level and fits it out with random equipment,
 * skills and attribute points. Realm() reads the game data afresh at each call, so Apply has to
 * set the level before it picks anything.
 */
#include "growth/HeadStart.h"

#include "data/records/GameData.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "life/BoxManager.h"
#include "life/GameItemManager.h"

namespace qingya {
namespace {

constexpr int kFirstRealmWithMainSkill = 2;

int Realm() { return GameDataManager::Data().RoleLevelRealm(); }

void LearnRandomSkills(int quality) {
  for (const SkillPartType slot : {SkillPartType::Attack, SkillPartType::Defense, SkillPartType::Help}) {
    const GameItemList skills = GameItemManager::GetRandomSkill(1, quality, Realm(), slot);
    // When nothing suits the slot, it is left as it was.
    if (!skills.empty()) GameDataManager::EquipSkill(skills.front());
  }
}

void LearnMainSkill(int stage) {
  const auto* skill = StaticData::GetInfoWhere<role_skill_Info>(
      [stage](const role_skill_Info& row) { return row.SkillStage == stage; });
  if (skill) GameDataManager::SetMainSkill(skill->ID);
}

}  // namespace

void HeadStart::Apply() const {
  GameDataManager::InitAge(age);
  GameDataManager::SetStartAge(age);
  GameDataManager::SetRoleLevel(roleLevel);
  WearRandomEquipment(quality);
  LearnRandomSkills(quality);
  // Tests the realm that the new level has brought. The quality doubles as the skill stage here,
  // and without a row of that stage the main skill stays unchanged.
  if (Realm() >= kFirstRealmWithMainSkill) LearnMainSkill(quality);

  GameDataManager::AddPower(PropertyChangeType::Talent, attributeBonus);
  GameDataManager::AddWisdom(PropertyChangeType::Talent, attributeBonus);
  GameDataManager::AddAgility(PropertyChangeType::Talent, attributeBonus);
  GameDataManager::AddPhysique(PropertyChangeType::Talent, attributeBonus);
}

void WearRandomEquipment(int quality) {
  // Relies on EquipType numbering its slots from 0 without gaps, with Count after the last.
  for (int slot = 0; slot < static_cast<int>(EquipType::Count); ++slot) {
    if (const GameItemPtr piece = BoxManager::GetRandomEquip(static_cast<EquipType>(slot), quality, Realm()))
      GameDataManager::Equip(piece);
  }
}

}  // namespace qingya
