#pragma once

#include <vector>

namespace qingya {

struct m_achieve_Info;

/// How the player measures up to one achievement.
struct TaskInfo {
  int taskParam = 0;  ///< The measured value.
  bool isFinish = false;
};

/// Goals over all lives. Each is tested against the lasting records and pays soul crystals once.
namespace Achievements {

/// Level 0 holds the general achievements, and each further level those of a realm.
inline constexpr int kLevels = 10;

std::vector<const m_achieve_Info*> OfLevel(int level);
TaskInfo GetTaskInfo(const m_achieve_Info& row);
/// Finished and not yet claimed.
bool IsClaimable(const m_achieve_Info& row);

void Claim(const m_achieve_Info& row);
/// Pays those of every level in one grant; false when there was nothing to pay.
bool ClaimAll();

}  // namespace Achievements

}  // namespace qingya
