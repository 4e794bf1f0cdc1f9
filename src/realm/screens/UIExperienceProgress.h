#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

/// How far the blessings of the run's own faction have come towards the next realm skill.
class UIExperienceProgress : public MonoBase {
 public:
  /// Shows the run's faction and count at once.
  void UpdateProgress();
  /// Lets the bar grow to the count, and then lights its pips.
  void UpProgress();
  void Load(LayoutReader& in) override;

 private:
  Vec2 BarSize() const;
  void UpdatePips();

  Ref<Image> skillIcon;
  Ref<Node> progressBar;
  std::vector<Ref<Node>> progressPos;
  Vec2 fullSize;
};

}  // namespace qingya
