#pragma once

#include <vector>

namespace qingya {

struct m_fate_Info;

/// The three tracks of talents. The numbers are those of the `m_fate` sheet's `Type` column.
enum class TalentType { Rinne, Battle, Level };

/// The sale of talents: each track is bought in sheet order, with soul crystals.
namespace Talents {

std::vector<const m_fate_Info*> Track(TalentType type);
/// Null when the whole track is bought.
const m_fate_Info* NextToBuy(TalentType type);

bool IsBought(const m_fate_Info& talent);
bool IsSwitchedOn(const m_fate_Info& talent);

/// False, and nothing changes, when the player cannot pay.
bool Buy(const m_fate_Info& talent);

}  // namespace Talents
}  // namespace qingya
