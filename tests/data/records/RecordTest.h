#pragma once

#include <string>
#include <vector>

#include "data/records/FateData.h"
#include "data/records/GameItemData.h"
#include "data/records/RedPointType.h"
#include "support/EngineTest.h"
#include "support/FixtureTables.h"

namespace qingya {

/// A run with empty sheets that listens to everything the records announce.
class RecordTest : public EngineTest {
 protected:
  struct Fate {
    FateEffectType type;
    std::string parameter;
  };

  RecordTest();

  /// Makes these the fates of the life.
  static void GiveFates(const std::vector<Fate>& fates);

  static GameItemPtr NewProp(int id, int count = 1);
  static GameItemPtr NewEquip(int id, EquipType slot = EquipType::Weapon, int quality = 1);
  static GameItemPtr NewSkill(int id, SkillPartType slot = SkillPartType::Attack, int quality = 1);

  std::string PathOf(const std::string& fileName) const { return dataFolder + "/" + fileName; }
  std::string ReadFile(const std::string& fileName) const;
  void WriteFile(const std::string& fileName, const std::string& text) const;

  std::vector<int> events;
  std::vector<std::string> toasts;
  std::vector<std::string> sounds;
  std::vector<RedPointType> redPoints;
  /// What the saves told the player.
  std::vector<std::string> notices;
};

}  // namespace qingya
