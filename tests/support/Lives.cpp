/*
 * Writes the choices of character creation into the game's records, taking the first row of each
 * sheet, and then builds the life.
 */
#include "support/Lives.h"

#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "growth/NewLife.h"

namespace qingya {
namespace {

template <class Row>
const Row& FirstRow() {
  return *StaticData::GetInfoList<Row>().at(0);
}

}  // namespace

void StartLife(int level, int age) {
  const auto& portrait = FirstRow<roleImage_Info>();
  const auto& nature = FirstRow<face_2_Info>();
  const auto& roots = FirstRow<element_Info>();
  GameDataManager::SetLooks(portrait.Type);
  GameDataManager::SetCharacterId(nature.ID);
  GameDataManager::SetCharacter(nature.Justice);
  GameDataManager::SetSpiritRoot({roots.Jin, roots.Huo, roots.Mu, roots.Shui, roots.Tu});
  GameDataManager::SetRoleLevel(level);
  GameDataManager::InitAge(age);
  // `StartLife(3, 16)` gives 16 as both present and starting age.
  GameDataManager::SetStartAge(age);
  // Build receives only the portrait, so the other choices are recorded first.
  NewLife::Build(portrait.ID);
}

}  // namespace qingya
