#pragma once

#include <vector>

#include "data/records/TalentData.h"

namespace qingya {

struct dujie2_Info;
struct role_skill_Info;

/// Deals the main skills that are offered after one tribulation, for the realm that has just been reached.
class MainSkillDeck {
 public:
  /// `quality` is the tribulation's, from 1 to 3.
  explicit MainSkillDeck(int quality);

  /// Null when the sheet has nothing for this realm or a lower one.
  const dujie2_Info* Odds() const { return dujieInfo; }
  /// The weights of the stages 2 to 6.
  std::vector<float> Weights() const;
  void Promote() { isPromoted = true; }

  /// Different skills, none of them the current one; fewer than `cards` only when there are no more.
  std::vector<const role_skill_Info*> Deal(int cards);

 private:
  /// The stage that the talent forces on this deal's first card, or 0.
  int DrawForcedStage();
  std::vector<const role_skill_Info*> Pool() const;

  int realm;
  const dujie2_Info* dujieInfo;
  TalentEffectValue levelValue;
  /// Deals until the talent's next chance.
  int count;
  bool isPromoted = false;
};

}  // namespace qingya
