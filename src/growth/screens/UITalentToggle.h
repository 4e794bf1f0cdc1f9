#pragma once

#include "framework/ToggleExt.h"

namespace qingya {

/// One of the three tabs that turn like a carousel on the talent screen.
class UITalentToggle : public ToggleExt {
 public:
  static constexpr int kPlaces = 3;
  static constexpr int kCentre = 1;

  /// The tab of track `index` starts at that place.
  void Init(int index, Callback<int> onAction);
  /// 0 is the left, and 2 the right.
  int Place() const { return targetPosIndex; }
  /// Goes one place to the right (1) or the left (-1), round the back from either end.
  void Turn(int direction);
  /// Glides to `position`, large and lit in the centre and small beside it.
  void Move(Vec2 position);

  void Load(LayoutReader& in) override;

 private:
  Ref<Node> show;
  int targetPosIndex = 0;
  bool isSmaller = false;
};

}  // namespace qingya
