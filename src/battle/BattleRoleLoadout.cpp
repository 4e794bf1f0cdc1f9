/*
 * Fits out the player's fighter from the character's records: its skills, the look of its worn
 * gear and the bonuses of talents and fates. A skill travels from its table row through the
 * factory for its EffectType to Init, and is kept only when Init has returned. A missing row costs
 * the fighter that one skill or piece of gear, and the rest is still applied. The match bonus
 * compares battle powers, so the opponent and its stats must be in place before the talents are
 * applied.
 */
#include "battle/BattleRole.h"
#include "battle/screens/WeaponAnim.h"
#include "battle/skills/RoleSkills.h"
#include "battle/skills/TriggeredSkills.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/TalentData.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "engine/ui/Image.h"
#include "framework/EventSystem.h"
#include "framework/FloatExtension.h"

namespace qingya {
namespace {

constexpr const char* kBadSkillRow = "a skill row cannot be used: ";

// Null for an empty slot and for an item without a row alike; ShowEquipment then leaves that part
// of the look as it was.
const equip_Info* WornRow(EquipType slot) {
  const GameItemPtr item = GameDataManager::GetEquip(slot);
  return item ? StaticData::GetInfo<equip_Info>(item->id) : nullptr;
}

/// Some fates favour the stronger side of a match, some the weaker.
float GetMatchBonus(const BattleInfo& enemy) {
  const float enemyPower = GameDataManager::GetBattlePower(enemy);
  const float power = GameDataManager::GetBattlePower();
  // Equal powers earn neither fate. At 120 against 100 the LowBattleDamageBonus fate counts, at
  // 100 against 120 the other one.
  if (power == enemyPower) return 0;
  return FateDataManager::GetValue(power > enemyPower ? FateEffectType::LowBattleDamageBonus
                                                      : FateEffectType::TallBattleDamageBonus);
}

}  // namespace

void BattleRole::LearnSkills() {
  const GameData& role = GameDataManager::Data();
  for (const GameItemPtr& item : role.knapsackData.GetEquipedSkill()) {
    LearnSkill(StaticData::GetInfo<skill_Info>(item->id));
  }
  // Zero means that no main skill is set, so it must not reach the lookup and be logged as a
  // missing row.
  if (role.skillData.mainSkill != 0) LearnRoleSkill(role.skillData.mainSkill);
  for (const int id : ExperienceGameDataManager::Data().skillList) {
    LearnSkill(StaticData::GetInfo<skill_mj_Info>(id));
  }
}

void BattleRole::LearnSkill(const TriggeredSkillRow* row) {
  auto skill = row ? CreateSkill(static_cast<SkillType>(row->EffectType)) : nullptr;
  if (!skill) return Log::Error("{}it is missing or names no class", kBadSkillRow);
  Log::Guard(kBadSkillRow, [&] {
    // Init comes before the push, so a skill whose Init throws never enters skillList.
    skill->Init(*row, *this);
    skillList.push_back(std::move(skill));
  });
}

void BattleRole::LearnRoleSkill(int id) {
  const auto* row = StaticData::GetInfo<role_skill_Info>(id);
  auto skill = row ? CreateRoleSkill(static_cast<RoleSkillType>(row->EffectType)) : nullptr;
  if (!skill) return Log::Error("没有这个ID的神通：{}：{}", id, StaticData::NoRow<role_skill_Info>(id));
  Log::Guard(kBadSkillRow, [&] {
    // If Init throws, roleSkill keeps what it held before.
    skill->Init(*row, *this);
    roleSkill = std::move(skill);
  });
}

void BattleRole::ShowEquipment() {
  if (const equip_Info* arms = WornRow(EquipType::Weapon)) {
    Loader().SetImageIcon(weapon, arms->ShineIcon);
    weaponAnim->SetType(arms->WeaponType);
    data.attackMusic = arms->Music;
  }
  if (const equip_Info* circle = WornRow(EquipType::MagicCircle)) {
    Loader().SetImageIcon(magicCircle, circle->IconZ);
  }
  if (const equip_Info* ornament = WornRow(EquipType::Ornament)) {
    Loader().SetImageIcon(dhama, ornament->ShineIcon);
  }
}

void BattleRole::TalentAddition() {
  if (const auto talent = TalentDataManager::GetTalentEffectValue(TalentEffectType::CritDamage)) {
    Addition(MakeAddition({AdditionType::CritDamage, talent->effectValue1}));
  }
  seckill = TalentDataManager::GetValue(TalentEffectType::SecondKill) +
            FateDataManager::GetValue(FateEffectType::Seckill);
  resurgenceHeal = TalentDataManager::GetValue(TalentEffectType::Immortal);
  if (const auto talent = TalentDataManager::GetTalentEffectValue(TalentEffectType::RecoverHP)) {
    autoInterval = passRounds = FloatExtension::ToInt32(talent->effectValue1);
    autoRatio = talent->effectValue2;
    EventSystem::Register(Const::Event_EndBout, Bind(this, &BattleRole::AutoHeal));
  }
  harmAddttion = GetMatchBonus(opponent->additions.Base());
}

}  // namespace qingya
