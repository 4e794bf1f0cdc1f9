#pragma once

#include <map>
#include <utility>
#include <vector>

#include "battle/SkillTriggerType.h"
#include "framework/Singleton.h"
#include "life/SkillQueries.h"

namespace qingya {

class BattleRole;
class SkillBase;

/// Finds rows of the `skill` sheet and, during a battle, tells the triggered skills what happens. A skill may
/// register, cancel and cause further broadcasts while it reacts.
class SkillManager : public CSingleton<SkillManager>, public SkillQueries {
 public:
  /// False, with an error, when the skill already waits for that type.
  bool Register(SkillTriggerType type, SkillBase& skill);
  /// Takes effect once no broadcast is running.
  void Cancel(SkillTriggerType type, SkillBase& skill);
  void CancelAll();
  bool IsEmpty() const { return triggerDic.empty(); }

  /// Offers the event to the skills in the order of their registration; true when one reacted.
  bool Broadcast(SkillTriggerType type, const BattleRole* role);

 private:
  using Registration = std::pair<SkillTriggerType, Ref<SkillBase>>;

  void ImmediatelyCancel(const Registration& registration);

  std::map<SkillTriggerType, std::vector<Ref<SkillBase>>> triggerDic;
  int broadcastDepth = 0;
  std::vector<Registration> cancelActionList;
};

}  // namespace qingya
