#pragma once

#include <string>
#include <vector>

#include "data/records/GameItemData.h"

// What chance offers during a run: factions, blessings, realm skills and the wares of the shop.

namespace qingya {

struct faction_mj_Info;
struct skill_mj_Info;

/// Up to `count` different factions, none of them among `excluded`.
std::vector<const faction_mj_Info*> RandomFactions(int count, const std::vector<std::string>& excluded = {});

/// The draws of one blessing offer. No draw repeats a faction of the one before it.
class BlessingDraw {
 public:
  explicit BlessingDraw(std::vector<float> qualities = {}) : qualityList(std::move(qualities)) {}

  /// Fewer than `count` when a faction has no untaken blessing of the quality that was drawn for it.
  GameItemList RandomInfo(int count);

 private:
  std::vector<std::string> GetRandomType(int count) const;

  std::vector<float> qualityList;
  std::vector<std::string> lastList;
};

/// One turn of the reel that rewards a faction's follower with a realm skill.
struct SkillLottery {
  /// How many blessings of the run's own faction earn a turn.
  static constexpr int kBlessingsNeeded = 3;
  static constexpr int kReelSlots = 10;

  static bool IsDue();
  /// The reel is empty when there is nothing to win.
  static SkillLottery Draw();

  std::vector<float> weights;
  std::vector<const skill_mj_Info*> reel;
  int target = 0;
};

struct RealmWare {
  GameItemPtr item;
  float multiple = 1;  ///< A factor on its price.
};

/// A fresh stock for the shop, by the rows of the character's realm.
std::vector<RealmWare> RandomRealmWares();

}  // namespace qingya
