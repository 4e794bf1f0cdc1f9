#pragma once

#include <map>
#include <vector>

#include "data/records/RedPointType.h"
#include "framework/Singleton.h"

namespace qingya {

class RedPointItem;

/// Decides whether something waits to be taken, and keeps the red dots on screen in step with that.
class RedPointManager : public CSingleton<RedPointManager> {
 public:
  static void Register(RedPointType type, RedPointItem& item);
  static void CancelRegister(RedPointType type, RedPointItem& item);

  static bool GetIsShow(RedPointType type);
  /// For whoever changes what the dots of this type announce.
  static void UpdateRedPointEvent(RedPointType type);

  /// The type of the dot on an achievement tab, 0 to 9.
  static RedPointType OfAchievementLevel(int level);
  /// That tab has an achievement that is finished and not claimed.
  static bool IsFinishAchievement(int level);

 private:
  std::map<RedPointType, std::vector<Ref<RedPointItem>>> eventDic;
};

}  // namespace qingya
