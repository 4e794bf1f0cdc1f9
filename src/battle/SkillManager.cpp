/*
 * Keeps, for each trigger, the skills that wait for it, and offers them every event sent with that
 * trigger. Reactions may change the lists or broadcast again, so a broadcast walks a copy, and
 * cancellations made meanwhile are queued until the outermost one has ended.
 */
#include "battle/SkillManager.h"

#include "battle/skills/SkillBase.h"
#include "data/records/UniqueList.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

const char* NameOf(SkillTriggerType type) {
  // The order must match SkillTriggerType, whose values serve as the index.
  constexpr const char* kNames[] = {"BattleStart", "TurnStart", "TrunEnd",   "Hiting",         "Hit",
                                    "Attack",      "Harm",      "Hp",        "Crit",           "Combo",
                                    "Suck",        "Dodge",     "FightBack", "FightBackLater", "Stun"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : "?";
}

}  // namespace

bool SkillManager::Register(SkillTriggerType type, SkillBase& skill) {
  Log::Info("注册事件:{}", NameOf(type));
  // A skill that lets go of a trigger and takes it again within one broadcast simply keeps it.
  if (std::erase(cancelActionList, Registration(type, skill)) > 0) return true;
  if (Contains(triggerDic[type], Ref(skill))) {
    Log::Error("重复注册");
    return false;
  }
  triggerDic[type].emplace_back(skill);
  return true;
}

void SkillManager::Cancel(SkillTriggerType type, SkillBase& skill) {
  if (broadcastDepth == 0) return ImmediatelyCancel({type, skill});
  Log::Info("事情派发中，等待取消注册");
  cancelActionList.emplace_back(type, skill);
}

void SkillManager::ImmediatelyCancel(const Registration& registration) {
  const auto& [type, skill] = registration;
  // The check keeps the lookup from adding an empty list for a trigger nobody used.
  if (triggerDic.contains(type)) std::erase(triggerDic[type], skill);
  Log::Info("取消注册:{}", NameOf(type));
}

void SkillManager::CancelAll() {
  triggerDic.clear();
  cancelActionList.clear();
}

bool SkillManager::Broadcast(SkillTriggerType type, const BattleRole* role) {
  if (!triggerDic.contains(type)) return false;
  Log::Info("事件派发{}", NameOf(type));
  bool hasReacted = false;
  ++broadcastDepth;
  // A skill registered during the loop first hears the next broadcast, and one cancelled during it
  // is still offered this event.
  for (const Ref<SkillBase>& skill : std::vector(triggerDic[type])) {
    // An exception that left the loop would skip the decrement below, and later cancellations
    // would stay queued.
    Log::Guard("", [&] {
      if (!skill || !skill->OnTrigger(type, role)) return;
      AudioManager::Play("man_skill_1");
      hasReacted = true;
    });
  }
  if (--broadcastDepth == 0) {
    for (const Registration& each : std::exchange(cancelActionList, {})) ImmediatelyCancel(each);
  }
  return hasReacted;
}

}  // namespace qingya
