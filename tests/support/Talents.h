#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "data/records/TalentData.h"
#include "support/FixtureTables.h"

namespace qingya {

struct FixtureTalent {
  TalentEffectType type;
  /// Up to four, between commas.
  std::string values;
};

/// Makes these the only talents of the game, all of them bought.
inline void GiveTalents(const std::vector<FixtureTalent>& talents) {
  std::string sheet = "ID,EffectType,EffectParam0,EffectParam1,EffectParam2,EffectParam3";
  int id = 0;
  for (const auto& [type, values] : talents) sheet += fmt::format("\n{},{},{}", ++id, int(type), values);
  FixtureTables::Install("m_fate", sheet);
  while (id > 0) TalentDataManager::UnLock(id--);
  TalentDataManager::ClearData();
}

}  // namespace qingya
