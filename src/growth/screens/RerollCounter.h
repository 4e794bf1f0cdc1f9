#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The re-rolls that are left of one draw. Its button counts them down, and when none is left gives way to a
/// second one that asks for a video.
class RerollCounter : public MonoBase {
 public:
  void Spend() { SetCount(count - 1); }
  void Refill() { SetCount(kPerVideo); }

  void Load(LayoutReader& in) override;

  Ref<ButtonExt> reroll, refill;

 private:
  static constexpr int kFree = 1;
  static constexpr int kPerVideo = 3;

  void SetCount(int value);

  Ref<TextExt> randomText;
  int count = 0;
};

}  // namespace qingya
