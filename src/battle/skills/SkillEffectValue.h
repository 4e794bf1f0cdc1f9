#pragma once

#include <string>
#include <vector>

namespace qingya {

/// A skill's name and the four parameters of its row, as numbers.
struct SkillEffectValue {
  /// Throws when one of the four texts is no number.
  static SkillEffectValue Parse(std::string name, const std::vector<std::string>& params);

  std::string name;
  float effectValue1 = 0;
  float effectValue2 = 0;
  float effectValue3 = 0;
  float effectValue4 = 0;
};

/// What both kinds of skill are written with: their parameters, by their number in the row.
class SkillParameters {
 protected:
  float P1() const { return EffectData.effectValue1; }
  float P2() const { return EffectData.effectValue2; }
  float P3() const { return EffectData.effectValue3; }
  float P4() const { return EffectData.effectValue4; }

  /// How many steps fit into a share of lost hit points, from 0 to `most`. A step of 0 gives none.
  static int CountSteps(float lostShare, float step, float most);

  SkillEffectValue EffectData;
};

}  // namespace qingya
