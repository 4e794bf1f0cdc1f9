/*
 * Turns a row's texts into numbers, and lost hit points into steps.
 */
#include "battle/skills/SkillEffectValue.h"

#include <algorithm>

#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"

namespace qingya {

// `at` throws when there are fewer than four texts.
SkillEffectValue SkillEffectValue::Parse(std::string name, const std::vector<std::string>& params) {
  const auto number = [&](int index) { return StringExtension::ToFloat(params.at(index)); };
  return {std::move(name), number(0), number(1), number(2), number(3)};
}

// With 0.75 lost, a step of 0.25 and `most` 2, three steps fit and 2 is returned.
int SkillParameters::CountSteps(float lostShare, float step, float most) {
  if (step == 0) return 0;
  return std::max(std::min(FloatExtension::ToInt32(lostShare / step), FloatExtension::ToInt32(most)), 0);
}

}  // namespace qingya
